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

// The user image one place down (or up) in the drawing order; its place is kept in the
// record's Extra (0 read as 2). Does not compose.
void MoveUserLayer(frame::PortraitState& portrait, bool up);
// Whether the user image can go down / up from its place.
bool UserLayerCanGoDown(const frame::PortraitState& portrait);
bool UserLayerCanGoUp(const frame::PortraitState& portrait);

// The thumbnails that show the part in the portrait; for eyes and eyebrows also the part of
// a left partner that is in the portrait without its right part. Blank slots are never marked.
std::array<bool, kSlotCount> UsedThumbnails(const frame::PortraitState& portrait, int category,
                                            const ThumbSlots& shown);

} // namespace palette
