#pragma once

#include <QMainWindow>

namespace partsmgr {

// The window of the parts manager that the user works from.
class PartsAdd : public QMainWindow {
    Q_OBJECT
public:
    explicit PartsAdd(QWidget* parent = nullptr);
    void RestoreAndRaise();
};

} // namespace partsmgr
