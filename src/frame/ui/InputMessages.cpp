/*
 * Shows input errors through the shared dialog service. The Shift-JIS check first collects the
 * characters that cannot be stored, and only a non-empty result leads to the message that names
 * them.
 */
#include "frame/ui/InputMessages.h"

#include "platform/system/ShiftJis.h"
#include "platform/ui/DialogService.h"

namespace frame {

void ShowInputMessage(QWidget* parent, const QString& text) {
    platform::Dialogs().Message(parent, text, QStringLiteral("入力値エラー"), platform::MsgButtons::Ok,
                                platform::MsgIcon::Exclamation);
}

void ShowCharactersOutsideShiftJis(QWidget* parent, const QString& characters) {
    ShowInputMessage(
        parent,
        QStringLiteral("使用できない文字(%1)が含まれています。別の文字を入力して下さい。").arg(characters));
}

bool RefuseOutsideShiftJis(QWidget* parent, const QString& text) {
    const QString characters = platform::CharactersOutsideShiftJis(text);
    // True means refused, so a caller goes on with the text only on false.
    if (characters.isEmpty()) {
        return false;
    }
    ShowCharactersOutsideShiftJis(parent, characters);
    return true;
}

} // namespace frame
