#pragma once

#include "frame/session/SessionModel.h"

// The session's state, its save commands' state, its display-position switch, its part
// pictures and its composition's parts database, writable, for a test to arrange directly.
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
