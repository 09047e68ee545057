#include "compose/TextStampCommands.h"

#include "compose/Character.h"

namespace compose {

void ShowTextStamps(frame::PelmoraSession& session) {
    Character& window = CharacterWindow(session);
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace compose
