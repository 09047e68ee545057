#include "platform/ui/CloseOnRequest.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace platform {

namespace {
constexpr int kModalRetryMs = 100;
} // namespace

bool CloseOnRequest(QWidget* mainWindow) {
    if (!mainWindow) {
        QCoreApplication::quit();
        return true;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->close(); // a box without a way to cancel keeps waiting for its answer
        QTimer::singleShot(kModalRetryMs, mainWindow,
                           [window = QPointer<QWidget>(mainWindow)] { CloseOnRequest(window); });
        return true;
    }
    return mainWindow->close();
}

} // namespace platform
