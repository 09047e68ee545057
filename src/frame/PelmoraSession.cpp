/*
 * Keeps the main window and the printer for one session. MainWindow casts what SetMainWindow
 * stored.
 */
#include "frame/PelmoraSession.h"

#include "frame/MainForm.h"

#include <QPrinter>

namespace frame {

PelmoraSession::PelmoraSession(QObject* parent) : QObject(parent) {}

PelmoraSession::~PelmoraSession() = default;

MainForm* PelmoraSession::MainWindow() const {
    return qobject_cast<MainForm*>(mainWindow_.data());
}

void PelmoraSession::SetMainWindow(MainForm* window) {
    mainWindow_ = window;
}

// Built on the first request, so a session that never asks for it makes no QPrinter.
QPrinter& PelmoraSession::Printer() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>();
    }
    return *printer_;
}

} // namespace frame
