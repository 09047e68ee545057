#include "frame/CloseOnRequest.h"

#include "frame/MainForm.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace frame {

namespace {
constexpr int kModalRetryMs = 100;
} // namespace

bool CloseOnRequest(MainForm* mainForm) {
    if (!mainForm) {
        QCoreApplication::quit();
        return true;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->close(); // a box without a way to cancel keeps waiting for its answer
        QTimer::singleShot(kModalRetryMs, mainForm,
                           [main = QPointer<MainForm>(mainForm)] { CloseOnRequest(main); });
        return true;
    }
    return mainForm->close();
}

} // namespace frame
