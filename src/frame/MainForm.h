#pragma once

#include <QMainWindow>

namespace frame {

// The main window of Pelmora.
class MainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit MainForm(QWidget* parent = nullptr);

    // Brings the window back from the task bar and to the front, as a second start asks.
    void RestoreAndRaise();
};

} // namespace frame
