#pragma once

#include "frame/state/PortraitState.h"

namespace platform {
class Recordset;
}

namespace frame {

// When the portrait has no part of the category, its one-third record takes the geometry of
// the category's first row (the current row), so that overlay thumbnails have a place to draw
// the candidates; for eyes and eyebrows the left partner's record likewise, from the partner
// row of the same part number. The cursor ends where it stood.
void TakeFirstPartGeometry(PortraitState& portrait, platform::Recordset& rows, int category);

} // namespace frame
