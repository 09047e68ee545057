#pragma once

#include "frame/session/SessionModel.h"

#include <QString>

class QWidget;

namespace frame {

// Saves the session's portrait as the document `name` with its stamp file; a failure is shown
// in an OK box titled "ﾌｧｲﾙ保存 ｴﾗｰ". True when both files were written.
bool SavePortraitReporting(SessionModel& session, const QString& name, QWidget* parent);

// Writes the session's untitled portrait to the autosave in the program folder as its window
// closes. Where that fails (a
// program folder that cannot be written, a full disk) the user is not locked in: the failure
// is shown with the choice to save the portrait elsewhere (Yes, a Save dialog for portrait
// documents), to close without the autosave (No) or to keep the window open (Cancel).
// True when the window may close.
bool AutosaveBeforeClosing(SessionModel& session, QWidget* parent);

} // namespace frame
