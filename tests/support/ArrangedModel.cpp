#include "frame/session/SessionModel.h"

// The one definition of the tests' way past the session's read-only state (see
// ModelStateAccess.h). Every test program of the model links this file whole.
namespace frame {

SharedState& ModelStateAccess::State(SessionModel& session) {
    return session.state_;
}

FileIOState& ModelStateAccess::FileIO(SessionModel& session) {
    return session.fileIO_;
}

FigurePositionSwitch& ModelStateAccess::FigurePosition(SessionModel& session) {
    return session.figure_;
}

PartPictures& ModelStateAccess::Pictures(SessionModel& session) {
    return session.composer_.pictures_;
}

platform::DataControl& ModelStateAccess::Parts(SessionModel& session) {
    return session.composer_.parts_;
}

} // namespace frame
