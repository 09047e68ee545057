#pragma once

#include "frame/composition/BaseCanvas.h"
#include "frame/composition/PartPictures.h"
#include "frame/composition/PreparedLayers.h"
#include "frame/state/PortraitState.h"
#include "platform/picture/Picture.h"
#include "platform/picture/RowBands.h"

namespace frame {

// The three canvases: wide with a background, a speech balloon or a wide user image; tall
// with a body or a tall user image; square otherwise.
inline constexpr int kWideCanvasWidth = 575;
inline constexpr int kNarrowCanvasWidth = 300;
inline constexpr int kTallCanvasHeight = 395;
inline constexpr int kSquareCanvasHeight = 300;

// What a composition may take over from earlier ones: the layers it turned and resized, which the
// composer keeps, and the threads it turns, resizes and lays the parts on.
struct CompositionReuse {
    platform::Threads threads = platform::Threads::All();
    PreparedLayers* layers = nullptr;
};

struct [[nodiscard]] CompositionResult {
    platform::Picture canvas;
    bool wide = false;            // the figure may be placed: the display-position menu applies
    platform::ImagingError error; // the imaging error that stopped the composition half-way
};

// Composes the portrait from scratch: the base picture at the canvas size, then every
// present part in drawing order from its full-size pictures, the background last when it is
// drawn on top. Writes the canvas size, UserImageCanvas (0 without a user image),
// CustomOffset (mode "other" on the wide canvas), the parts clamped into the canvas,
// Cur_FileNo and the option part's one-third place into `state`.
CompositionResult ComposePortrait(PortraitState& state, const PartPictures& pictures, BaseCanvas& base,
                                  const CompositionReuse& reuse = {});

// How far the figure parts are shifted on the wide canvas.
struct PartOffset {
    int x = 0;
    int y = 0;
};

// The figure offset of the display position: (0, 0) left, (140, 0) centre, (280, 0) right,
// the custom offset of the figure steps for "other"; the composition applies it on the wide
// canvas only.
PartOffset FigureOffset(const PortraitState& state);

// The offset of the display position "other": 20 pixels a horizontal step, 10 a vertical one.
PartOffset CustomOffset(int stepX, int stepY);

} // namespace frame
