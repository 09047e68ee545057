#include "frame/document/SaveOptions.h"

#include "frame/document/FileCommandMessages.h"
#include "platform/picture/ImageFile.h"
#include "platform/system/DialogService.h"

#include <QFileInfo>

namespace frame {

bool AddsAPage(const SaveOptionsChoice& choice) {
    return choice.multipage && !choice.stamp && platform::IsTiffFormat(choice.format);
}

bool ConfirmSaveAsChosen(QWidget* parent, const QString& path, const SaveOptionsChoice& choice,
                         const QString& title) {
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

platform::ImagingError SavePictureAsChosen(const platform::Picture& picture, const QString& path,
                                           const SaveOptionsChoice& choice, QString* reason) {
    if (choice.stamp) {
        return platform::SaveWithStamp(picture, path, choice.format, choice.bitsToSave, choice.qFactor,
                                       choice.stampWidth, choice.stampHeight, choice.stampBits, reason);
    }
    return platform::Save(picture, path, choice.format, choice.bitsToSave, choice.qFactor,
                          choice.multipage ? 1 : 0, reason);
}

} // namespace frame
