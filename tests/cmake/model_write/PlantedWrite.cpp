#include "frame/session/SessionModel.h"

// Window code that writes a field of the session's model instead of calling a command: the
// session hands the windows its state read-only, so this must not compile.
void PlantedWrite(frame::SessionModel& session) {
    session.Portrait().FigureStepX = 1;
}
