#pragma once

#include "frame/session/SessionModel.h"
#include "platform/system/FileResult.h"

namespace platform {
class RecoveryCopies;
}

namespace compose {

// What an end requested from outside does with the portrait of the loaded composition window,
// without a question: an untitled portrait goes to the autosave as on closing, or to a recovery
// copy where the autosave cannot be written; a titled one that differs from its document goes
// to a recovery copy, so that the user's file is never replaced unasked. Fails only when the
// portrait could be kept nowhere.
platform::FileResult KeepPortraitAtEnd(frame::SessionModel& session, platform::RecoveryCopies& copies);

} // namespace compose
