#include "compose/TextStampCommands.h"

#include "compose/Character.h"
#include "frame/CommandHooks.h"

namespace compose {

void InstallTextStampCommands() {
    frame::Commands().ShowTextStamps = [] {
        Character& window = CharacterWindow();
        window.show();
        window.raise();
        window.activateWindow();
    };
}

} // namespace compose
