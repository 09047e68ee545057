/*
 * Runs the open and save dialogs through the shared dialog service and passes each answer through
 * one check of the chosen path. The two entry points differ only in the dialog, the failure text
 * and the box title they hand to that check.
 */
#include "frame/ui/FileChoice.h"

#include "frame/document/FileMessages.h"
#include "frame/ui/FileCommandMessages.h"
#include "platform/system/PathNames.h"

namespace frame {

namespace {

// The answer where its path can be named; otherwise the refusal, told as the command's failure.
std::optional<platform::FileDialogAnswer> Nameable(QWidget* parent,
                                                   std::optional<platform::FileDialogAnswer> answer,
                                                   QString (*failure)(const QString&, const QString&),
                                                   const QString& title) {
    // A cancelled dialog gives an empty answer, which skips the check and is returned as it is,
    // with no box shown.
    if (answer && !platform::CanBeNamed(answer->path)) {
        ShowFileError(parent, failure(answer->path, platform::CannotBeNamedReason()), title);
        return std::nullopt;
    }
    return answer;
}

} // namespace

std::optional<platform::FileDialogAnswer> ChooseFileToOpen(QWidget* parent,
                                                           const platform::FileDialogRequest& request) {
    return Nameable(parent, platform::Dialogs().OpenFile(parent, request), CannotReadText, kOpenErrorTitle);
}

std::optional<platform::FileDialogAnswer> ChooseFileToSave(QWidget* parent,
                                                           const platform::FileDialogRequest& request) {
    return Nameable(parent, platform::Dialogs().SaveFile(parent, request), CannotWriteText, kSaveErrorTitle);
}

} // namespace frame
