#pragma once

#include "frame/state/DocumentState.h"
#include "frame/state/DocumentWindows.h"
#include "frame/state/FileTypeTables.h"
#include "frame/state/HistoryRing.h"
#include "frame/state/Options.h"
#include "frame/state/PaletteInputs.h"
#include "frame/state/PortraitState.h"
#include "frame/state/WindowState.h"

namespace frame {

// Everything the windows of Pelmora share, owned by the program's session, which lets the
// windows read it and change it only through its commands. The procedures take the parts they
// need by reference, so tests work on instances of their own.
struct SharedState {
    PortraitState Portrait;
    HistoryRing History;
    DocumentState Document;
    Options Settings;
    WindowState Windows;
    DocumentWindows Documents;
    PaletteInputs Palette;
    FileTypeTables FileTypes;
};

} // namespace frame
