#pragma once

#include "frame/BaseCanvas.h"
#include "frame/Composition.h"
#include "frame/CompositionUi.h"
#include "frame/PartPictures.h"
#include "frame/PortraitState.h"
#include "frame/WindowState.h"

namespace platform {
class DataControl;
}

namespace frame {

// Recomposes the portrait on the composition window's canvas: ends a canvas selection,
// starts from the parts database's blank base (the first row of `parts`, which stays
// current; `base` keeps it decoded and at the canvas sizes), composes (ComposePortrait), switches the
// display-position menu, sizes and places the window, then shows the canvas, draws the text stamps over it
// and records a history step. The hourglass shows meanwhile. An error half-way is shown in a message box; the
// canvas is shown again with its last picture and no history step is recorded. The composition takes
// over what `reuse` holds.
void DrawPortrait(PortraitState& state, WindowState& windows, const PartPictures& pictures,
                  platform::DataControl& parts, BaseCanvas& base, CompositionUi& ui,
                  const CompositionReuse& reuse = {});

} // namespace frame
