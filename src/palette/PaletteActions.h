#pragma once

#include "frame/state/FigurePositionSwitch.h"
#include "frame/state/PortraitState.h"
#include "palette/ThumbnailPager.h"

#include <array>

namespace palette {

// The erase button: removes the category's part (for eyes and eyebrows the chosen side or
// both) and refreshes the used-part numbers. Does not compose.
void EraseChosenPart(frame::PortraitState& portrait, int category, int side,
                     frame::FigurePositionSwitch& figure);

// The thumbnails that show the part in the portrait; for eyes and eyebrows also the part of
// a left partner that is in the portrait without its right part. Blank slots are never marked.
std::array<bool, kSlotCount> UsedThumbnails(const frame::PortraitState& portrait, int category,
                                            const ThumbSlots& shown);

} // namespace palette
