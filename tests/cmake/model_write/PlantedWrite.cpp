#include "frame/session/SessionModel.h"

// Window code that writes the session's model instead of calling a command. The session hands
// its state out read-only, so the compiler must refuse every line below: one write through each
// of its read-only accessors, then a declaration of the tests' way past them of its own.
void PlantedWrites(frame::SessionModel& session) {
    session.Portrait().FigureStepX = 1;
    session.History().HistoryIndex = 1;
    session.Document().NewLayout = true;
    session.Settings().OverlayMode = 1;
    session.Windows().EditedStamp = 2;
    session.Documents().PrintSource = 2;
    session.Palette().SelectFormOpen = true;
    session.FileTypes().OpenFormatNames.fill(QString());
    session.FileIO().SaveTypeIndex = 1;
    session.FigurePosition().Apply(1);
}

namespace frame {
struct ModelStateAccess {};
} // namespace frame
