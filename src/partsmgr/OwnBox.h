#pragma once

#include "common/PartRow.h"

namespace partsmgr {

// An eyebrow's or eye's pictures hold its partner too, where the palette cuts it from: such a
// row's pictures become its own box only, so that the list and the enlarged view show one part.
// Pictures of other categories stay whole, as stored.
void KeepOwnBox(common::PartRow& row);

} // namespace partsmgr
