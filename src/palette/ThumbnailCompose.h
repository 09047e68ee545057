#pragma once

#include "frame/composition/PartPictures.h"
#include "frame/state/Options.h"
#include "frame/state/PortraitState.h"
#include "palette/ThumbnailPager.h"
#include "platform/picture/Picture.h"

#include <array>
#include <functional>

namespace palette {

// What a thumbnail is drawn from besides its candidate.
struct ThumbnailScene {
    const frame::PortraitState& portrait;
    const frame::PartPictureArray& smallParts; // the portrait's one-third pictures
    const frame::Options& settings;            // which categories overlays draw
    const platform::Picture& base;             // the blank base picture
    int category;                              // the candidates' category
    int displayMode;                           // DisplayMode
    int colorMode;                             // the palette's colour variant
};

// The thumbnail of one candidate: alone (from the slot's pictures, stretched like the
// portrait's part of a face-adjusted category, the size of its one-third picture), or laid
// over a one-third copy of the portrait in drawing order (a third of the portrait's canvas).
// A blank slot gives a null picture.
platform::Picture DrawThumbnail(const ThumbnailScene& scene, const ThumbSlot& slot);

using ThumbnailRow = std::array<platform::Picture, kSlotCount>;

// Brings the row of thumbnails up to date after a page change: a step moves four finished
// thumbnails and draws one; a whole page draws all five.
void UpdateThumbnailRow(ThumbnailRow& row, PageStep step,
                        const std::function<platform::Picture(int slot)>& draw);

} // namespace palette
