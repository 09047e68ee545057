#include "compose/ui/ToolWindowCommands.h"

#include "compose/ui/OptionForm.h"
#include "compose/ui/PartsPos.h"
#include "compose/ui/Position.h"
#include "frame/ui/MainForm.h"
#include "frame/ui/PelmoraSession.h"
#include "frame/ui/WindowRegistry.h"

namespace compose {

namespace {

// Loads the window of that form name under the main window unless it is loaded, then shows
// it and gives it the focus.
template <typename Window> void ShowToolWindow(frame::PelmoraSession& session, const QString& formName) {
    frame::WindowRegistry& registry = session.Registry;
    QWidget* window = registry.Find(formName);
    if (!window) {
        frame::MainForm* main = session.MainWindow();
        if (!main) {
            return;
        }
        auto* loaded = new Window(session, main);
        loaded->Form_Load();
        window = loaded;
    }
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

void ShowFaceAdjustment(frame::PelmoraSession& session) {
    ShowToolWindow<PartsPos>(session, QStringLiteral("PartsPos"));
}

void ShowFigurePosition(frame::PelmoraSession& session) {
    ShowToolWindow<Position>(session, QStringLiteral("Position"));
}

void ShowOptions(frame::PelmoraSession& session) {
    ShowToolWindow<OptionForm>(session, QStringLiteral("OptionForm"));
}

} // namespace compose
