/*
 * Saves the session's portrait and turns failures into messages. The plain save reports once and
 * gives up. The save before closing starts with the autosave path and, while saving fails, lets
 * the user pick another place, close without saving or keep the window open.
 */
#include "frame/ui/PortraitSaving.h"

#include "frame/document/FileDialogTypes.h"
#include "frame/document/PortraitDocument.h"
#include "frame/state/FileTypeTables.h"
#include "frame/ui/FileChoice.h"
#include "frame/ui/FileCommandMessages.h"
#include "platform/system/MousePointer.h"
#include "platform/ui/DialogService.h"

#include <QFileInfo>

namespace frame {

bool SavePortraitReporting(SessionModel& session, const QString& name, QWidget* parent) {
    const platform::FileResult saved = session.SavePortrait(name);
    if (saved.ok()) {
        return true;
    }
    platform::ShowNormalCursor();
    ShowFileError(parent, saved.error, kSaveErrorTitle);
    return false;
}

bool AutosaveBeforeClosing(SessionModel& session, QWidget* parent) {
    platform::FileResult saved = session.SavePortrait(AutosavePath(session.Document().AppPath));
    // Each pass shows the latest error. A cancelled dialog leaves `saved` untouched, so the same
    // failure is shown again; a new attempt replaces it and may end the loop.
    while (!saved.ok()) {
        platform::ShowNormalCursor();
        const platform::MsgAnswer answer = platform::Dialogs().Message(
            parent,
            saved.error + QStringLiteral("\r\n\r\n似顔絵を別の場所に保存しますか？\r\n") +
                QStringLiteral("[いいえ] を選ぶと、保存せずに閉じます。"),
            kSaveErrorTitle, platform::MsgButtons::YesNoCancel, platform::MsgIcon::Exclamation);
        if (answer != platform::MsgAnswer::Yes) {
            // No gives true, so the window closes unsaved; Cancel gives false and it stays open.
            return answer == platform::MsgAnswer::No;
        }
        FileTypeTables tables;
        FillFileTypeTables(tables);
        const QString pattern = tables.SaveFormatPatterns[kPortraitSaveSlot];
        platform::FileDialogRequest request;
        request.title = kSaveDialogTitle;
        request.types = {{tables.SaveFormatNames[kPortraitSaveSlot], pattern}};
        const auto chosen = ChooseFileToSave(parent, request);
        if (!chosen || QFileInfo(chosen->path).fileName().isEmpty()) {
            continue; // back to the choice
        }
        const QFileInfo file(chosen->path);
        const QString name = SaveAsPath(file.absolutePath(), file.fileName(), pattern);
        // Asked only when SaveAsPath has altered the name the dialog returned, so that a file
        // under the altered name is not replaced without a question.
        if (name != file.absoluteFilePath() && !ConfirmReplace(parent, name, kSaveDialogTitle)) {
            continue;
        }
        saved = session.SavePortrait(name);
    }
    return true;
}

} // namespace frame
