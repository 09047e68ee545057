#pragma once

#include <QObject>

class QLineEdit;

namespace imaging {

// Lets only the digits, backspace and (where allowed) the minus sign through as typed
// characters of a number box; keys that type nothing (arrows, Delete) pass as well.
class DigitKeyFilter : public QObject {
public:
    DigitKeyFilter(QLineEdit& box, bool allowMinus);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool allowMinus_;
};

} // namespace imaging
