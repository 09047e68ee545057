/*
 * Sets up the main window, under the object name LoadedMainForm looks for, and restores it when
 * minimized.
 */
#include "frame/MainForm.h"

namespace frame {

MainForm::MainForm(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Pelmora"));
    resize(1024, 720);
}

void MainForm::RestoreAndRaise() {
    if (isMinimized()) {
        showNormal();
    }
    raise();
    activateWindow();
}

} // namespace frame
