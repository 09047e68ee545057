#include "compose/TextStampCommands.h"

#include "compose/Character.h"
#include "frame/CommandHooks.h"
#include "frame/DispatchHooks.h"
#include "frame/ui/PelmoraSession.h"

namespace compose {

void InstallTextStampCommands(frame::PelmoraSession& session) {
    session.Commands.ShowTextStamps = [&session] {
        Character& window = CharacterWindow(session);
        window.show();
        window.raise();
        window.activateWindow();
    };
    // An exported composition carries its stamps in the picture itself.
    session.Dispatch.BurnStamps = [&session] { BurnStampsIntoCanvas(session); };
}

} // namespace compose
