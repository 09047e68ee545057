#pragma once

#include "common/PartRow.h"

namespace partsmgr {

// An eyebrow's or eye's pictures hold its partner too, where the palette cuts it from: in such a
// row's pictures everything outside its own box is cleared, so that the list and the enlarged
// view show one part at its place. Pictures of other categories stay as stored.
void KeepOwnBox(common::PartRow& row);

} // namespace partsmgr
