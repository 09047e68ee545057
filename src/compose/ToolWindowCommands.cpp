#include "compose/ToolWindowCommands.h"

#include "compose/OptionForm.h"
#include "compose/PartsPos.h"
#include "compose/Position.h"
#include "frame/CommandHooks.h"
#include "frame/MainForm.h"
#include "frame/WindowRegistry.h"

namespace compose {

namespace {

// Loads the window of that form name under the main window unless it is loaded, then shows
// it and gives it the focus.
template <typename Window> void ShowToolWindow(const QString& formName) {
    frame::WindowRegistry& registry = frame::WindowRegistry::Instance();
    QWidget* window = registry.Find(formName);
    if (!window) {
        auto* main = qobject_cast<frame::MainForm*>(registry.Find(QStringLiteral("MainForm")));
        if (!main) {
            return;
        }
        auto* loaded = new Window(main);
        loaded->Form_Load();
        window = loaded;
    }
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

void InstallToolWindowCommands() {
    frame::CommandHooks& commands = frame::Commands();
    commands.ShowFaceAdjustment = [] { ShowToolWindow<PartsPos>(QStringLiteral("PartsPos")); };
    commands.ShowFigurePosition = [] { ShowToolWindow<Position>(QStringLiteral("Position")); };
    commands.ShowOptions = [] { ShowToolWindow<OptionForm>(QStringLiteral("OptionForm")); };
}

} // namespace compose
