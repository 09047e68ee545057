/*
 * Passes a text and its buttons to the platform's dialog service and hands back the user's answer.
 */
#include "partsmgr/ui/Messages.h"

namespace partsmgr {

platform::MsgAnswer ShowMessage(QWidget* parent, const QString& text, platform::MsgButtons buttons) {
    return platform::Dialogs().Message(parent, text, QStringLiteral("Kumivar"), buttons,
                                       platform::MsgIcon::Exclamation);
}

} // namespace partsmgr
