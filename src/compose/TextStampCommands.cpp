#include "compose/TextStampCommands.h"

#include "compose/Character.h"
#include "frame/CommandHooks.h"
#include "frame/DispatchHooks.h"

namespace compose {

void InstallTextStampCommands() {
    frame::Commands().ShowTextStamps = [] {
        Character& window = CharacterWindow();
        window.show();
        window.raise();
        window.activateWindow();
    };
    // An exported composition carries its stamps in the picture itself.
    frame::Dispatch().BurnStamps = BurnStampsIntoCanvas;
}

} // namespace compose
