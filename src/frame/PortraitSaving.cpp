/*
 * Saves through SavePortrait and shows any error text in a message box.
 */
#include "frame/PortraitSaving.h"

#include "frame/BusyCursor.h"
#include "frame/PortraitDocument.h"
#include "platform/system/DialogService.h"

namespace frame {

bool SavePortraitReporting(PortraitState& state, const QString& name, QWidget* parent) {
    const FileResult saved = SavePortrait(state, name);
    if (saved.ok()) {
        return true;
    }
    // The normal pointer comes back before the box opens, so the user does not answer it under a
    // busy one.
    ShowNormalCursor();
    platform::Dialogs().Message(parent, saved.error, QStringLiteral("ﾌｧｲﾙ保存 ｴﾗｰ"), platform::MsgButtons::Ok,
                                platform::MsgIcon::Exclamation);
    return false;
}

} // namespace frame
