/*
 * Keeps what the windows of one run share: guarded pointers to the main and active windows, the
 * hooks, and a printer made on first use. SetHooks must run before any of the three hook getters,
 * which otherwise end the program through qFatal.
 */
#include "frame/ui/PelmoraSession.h"

#include "frame/ui/MainForm.h"

#include <QPrinter>

namespace frame {

PelmoraSession::PelmoraSession(QObject* parent) : SessionModel(parent) {}

PelmoraSession::~PelmoraSession() = default;

MainForm* PelmoraSession::MainWindow() const {
    // The QPointer turns null when the window is destroyed, and the cast passes that null on.
    return qobject_cast<MainForm*>(mainWindow_.data());
}

void PelmoraSession::SetMainWindow(MainForm* window) {
    mainWindow_ = window;
}

QWidget* PelmoraSession::ActiveDocumentWindow() const {
    return activeDocumentWindow_;
}

void PelmoraSession::SetActiveDocumentWindow(QWidget* window) {
    activeDocumentWindow_ = window;
}

namespace {

template <typename Hooks> Hooks& Installed(Hooks* hooks) {
    if (!hooks) {
        qFatal("The session's hooks were reached before the program set them");
    }
    return *hooks;
}

} // namespace

void PelmoraSession::SetHooks(CommandHooks& commands, CompositionHooks& composition,
                              DispatchHooks& dispatch) {
    // Only addresses are kept, so the three objects must outlive every use through the session.
    commands_ = &commands;
    composition_ = &composition;
    dispatch_ = &dispatch;
}

CommandHooks& PelmoraSession::Commands() const {
    return Installed(commands_);
}

CompositionHooks& PelmoraSession::CompositionWindow() const {
    return Installed(composition_);
}

DispatchHooks& PelmoraSession::Dispatch() const {
    return Installed(dispatch_);
}

QPrinter& PelmoraSession::Printer() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>();
    }
    return *printer_;
}

} // namespace frame
