#pragma once

#include <QDialog>

namespace frame {

// The about box: the program's icon, name and version.
class Version : public QDialog {
    Q_OBJECT
public:
    explicit Version(QWidget* owner);

    void OKBTN_Click();
};

} // namespace frame
