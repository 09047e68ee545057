#include "printing/ui/PrintCommands.h"

#include "frame/ui/MainForm.h"
#include "frame/ui/PelmoraSession.h"
#include "frame/ui/WindowRegistry.h"
#include "printing/ui/ImagePrt.h"
#include "printing/ui/PrintFormEdit.h"

#include <QPointer>

namespace printing {

namespace {

// Loads a window afresh, shows it modal over the main window and unloads it when it closes.
template <typename Window> void ShowModal(frame::PelmoraSession& session) {
    QPointer<Window> window = new Window(session, session.MainWindow());
    window->Form_Load();
    window->exec();
    if (window) {
        window->deleteLater();
    }
}

} // namespace

void ShowPrintWindow(frame::PelmoraSession& session) {
    ShowModal<ImagePrt>(session);
}

void ShowPrintLayoutEditor(frame::PelmoraSession& session) {
    ShowModal<PrintFormEdit>(session);
}

} // namespace printing
