/*
 * Passes the parent window and file name to the platform's dialog service.
 */
#include "common/ui/ShowHelpFile.h"

#include "platform/ui/DialogService.h"

namespace common {

void ShowHelpFile(QWidget* parent, const QString& helpFile) {
    platform::Dialogs().ShowHelp(parent, helpFile);
}

} // namespace common
