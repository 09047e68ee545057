#pragma once

#include "platform/ui/DialogService.h"

#include <optional>

class QWidget;

namespace frame {

// The Open and Save dialogs of the program's commands: the dialog service's answer, or nothing
// when the user cancelled or chose a path that cannot be named as text (see
// platform::CanBeNamed). Such a path is refused as it is given, in the box of a failed read or
// save with the reason, so that the command reads and writes nothing.
std::optional<platform::FileDialogAnswer> ChooseFileToOpen(QWidget* parent,
                                                           const platform::FileDialogRequest& request);
std::optional<platform::FileDialogAnswer> ChooseFileToSave(QWidget* parent,
                                                           const platform::FileDialogRequest& request);

} // namespace frame
