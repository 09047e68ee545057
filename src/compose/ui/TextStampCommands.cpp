#include "compose/ui/TextStampCommands.h"

#include "compose/ui/Character.h"

namespace compose {

void ShowTextStamps(frame::PelmoraSession& session) {
    Character& window = CharacterWindow(session);
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace compose
