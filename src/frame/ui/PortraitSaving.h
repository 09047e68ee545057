#pragma once

#include "frame/state/PortraitState.h"

#include <QString>

class QWidget;

namespace frame {

// Saves the portrait document `name` with its stamp file; a failure is shown in an OK box
// titled "ﾌｧｲﾙ保存 ｴﾗｰ". True when both files were written.
bool SavePortraitReporting(PortraitState& state, const QString& name, QWidget* parent);

// Writes the untitled portrait to the autosave as its window closes. Where that fails (a
// program folder that cannot be written, a full disk) the user is not locked in: the failure
// is shown with the choice to save the portrait elsewhere (Yes, a Save dialog for portrait
// documents), to close without the autosave (No) or to keep the window open (Cancel).
// True when the window may close.
bool AutosaveBeforeClosing(PortraitState& state, const QString& appPath, QWidget* parent);

} // namespace frame
