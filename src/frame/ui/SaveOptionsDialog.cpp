/*
 * Asks the one question that fits what the save will do to an existing file: replace it or add a
 * page.
 */
#include "frame/ui/SaveOptionsDialog.h"

#include "frame/ui/FileCommandMessages.h"
#include "platform/picture/ImageFile.h"
#include "platform/ui/DialogService.h"

#include <QFileInfo>

namespace frame {

bool ConfirmSaveAsChosen(QWidget* parent, const QString& path, const SaveOptionsChoice& choice,
                         const QString& title) {
    // A missing file needs no question even when a page was chosen, as there is nothing to add to
    // or lose.
    if (!QFileInfo::exists(path)) {
        return true;
    }
    if (!AddsAPage(choice)) {
        return AskToReplace(parent, path, title);
    }
    const QString text = path + QStringLiteral("\r\nは既に存在します。このﾌｧｲﾙにｲﾒｰｼﾞを追加しますか？");
    return platform::Dialogs().Message(parent, text, title, platform::MsgButtons::YesNo,
                                       platform::MsgIcon::Question) == platform::MsgAnswer::Yes;
}

} // namespace frame
