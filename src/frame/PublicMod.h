#pragma once

#include "frame/DocumentState.h"
#include "frame/DocumentWindows.h"
#include "frame/FileTypeTables.h"
#include "frame/HistoryRing.h"
#include "frame/Options.h"
#include "frame/PaletteInputs.h"
#include "frame/PortraitState.h"
#include "frame/WindowState.h"

namespace frame {

// Everything the windows of Pelmora share, owned by the program's session. The procedures
// take the parts they need by reference, so tests work on instances of their own.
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
