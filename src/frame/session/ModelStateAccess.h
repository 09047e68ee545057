#pragma once

#include "frame/composition/PartPictures.h"
#include "frame/state/FigurePositionSwitch.h"
#include "frame/state/FileIOState.h"
#include "frame/state/PublicMod.h"

namespace platform {
class DataControl;
}

namespace frame {

class SessionModel;

// The one way past the read-only state that the session hands out: tests arrange a session's
// state directly, as no command would. The session and its composition admit it as a friend.
// It is declared here, where every file that sees the session sees it, so no other file can
// declare it again; only the test support library defines its functions, so a program's call
// of one does not link, and a window file's own definition collides with that library's in
// every test program.
struct ModelStateAccess {
    static SharedState& State(SessionModel& session);
    static FileIOState& FileIO(SessionModel& session);
    static FigurePositionSwitch& FigurePosition(SessionModel& session);
    static PartPictures& Pictures(SessionModel& session);
    static platform::DataControl& Parts(SessionModel& session);
};

} // namespace frame
