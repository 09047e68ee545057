/*
 * Brings the text-stamp window to the front with the focus, and passes the burn request on only if
 * a composition window is loaded.
 */
#include "compose/ui/TextStampCommands.h"

#include "compose/ui/Character.h"
#include "compose/ui/EditForm.h"

namespace compose {

void ShowTextStamps(frame::PelmoraSession& session) {
    Character& window = CharacterWindow(session);
    window.show();
    window.raise();
    window.activateWindow();
}

void BurnStampsIntoCanvas(frame::PelmoraSession& session) {
    if (EditForm* form = LoadedEditForm(session.Registry)) {
        form->BurnStamps();
    }
}

} // namespace compose
