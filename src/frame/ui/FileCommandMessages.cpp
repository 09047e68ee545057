/*
 * Builds the failure boxes and the replace question of the file commands. The error functions
 * differ in how they compose text and title, and all end in ShowFileError, while ConfirmReplace
 * puts its question through AskToReplace.
 */
#include "frame/ui/FileCommandMessages.h"

#include "frame/document/DecodeError.h"
#include "platform/ui/DialogService.h"

#include <QFileInfo>

namespace frame {

void ShowImagingError(QWidget* parent, platform::ImagingError error, const QString& title) {
    ShowFileError(parent, ImagingErrorMessage(error), title);
}

void ShowImagingSaveError(QWidget* parent, const platform::SaveOutcome& saved, const QString& path) {
    // The path stands on a line of its own, and a known reason follows in brackets on the next.
    QString text = ImagingErrorMessage(saved.code) + QStringLiteral("\r\n") + path;
    if (!saved.reason.isEmpty()) {
        text += QStringLiteral("\r\n(") + saved.reason + QLatin1Char(')');
    }
    ShowFileError(parent, text, kSaveErrorTitle);
}

void ShowPortraitLoadError(QWidget* parent, const PortraitReadResult& loaded) {
    ShowFileError(parent, loaded.error, loaded.writing ? kSaveErrorTitle : kOpenErrorTitle);
}

void ShowFileError(QWidget* parent, const QString& text, const QString& title) {
    platform::Dialogs().Message(parent, text, title, platform::MsgButtons::Ok,
                                platform::MsgIcon::Exclamation);
}

bool ConfirmReplace(QWidget* parent, const QString& path, const QString& title) {
    // The short circuit lets a path with no file pass without a question.
    return !QFileInfo::exists(path) || AskToReplace(parent, path, title);
}

bool AskToReplace(QWidget* parent, const QString& path, const QString& title) {
    const QString text = path + QStringLiteral("\r\nは既に存在します。上書きしますか？");
    // Only Yes counts as agreement, so any other answer keeps the existing file.
    return platform::Dialogs().Message(parent, text, title, platform::MsgButtons::YesNo,
                                       platform::MsgIcon::Exclamation) == platform::MsgAnswer::Yes;
}

} // namespace frame
