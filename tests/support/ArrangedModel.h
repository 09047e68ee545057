#pragma once

#include "frame/session/SessionModel.h"

namespace frame {

// Tests arrange a session's state directly, past the commands that windows are held to.
struct ModelStateAccess {
    static SharedState& State(SessionModel& session) { return session.state_; }
    static FileIOState& FileIO(SessionModel& session) { return session.fileIO_; }
    static FigurePositionSwitch& FigurePosition(SessionModel& session) { return session.figure_; }
    static PartPictures& Pictures(SessionModel& session) { return session.composer_.pictures_; }
    static platform::DataControl& Parts(SessionModel& session) { return session.composer_.parts_; }
};

} // namespace frame

// The session's state, its save commands' state, its display-position switch, its part
// pictures and its composition's parts database, writable.
inline frame::SharedState& Arrange(frame::SessionModel& session) {
    return frame::ModelStateAccess::State(session);
}
inline frame::FileIOState& ArrangeFileIO(frame::SessionModel& session) {
    return frame::ModelStateAccess::FileIO(session);
}
inline frame::FigurePositionSwitch& ArrangeFigure(frame::SessionModel& session) {
    return frame::ModelStateAccess::FigurePosition(session);
}
inline frame::PartPictures& ArrangePictures(frame::SessionModel& session) {
    return frame::ModelStateAccess::Pictures(session);
}
inline platform::DataControl& ArrangeParts(frame::SessionModel& session) {
    return frame::ModelStateAccess::Parts(session);
}
