#pragma once

#include "platform/picture/Picture.h"

namespace partsmgr {

// A part as its cells and the enlarged view show it: the mask (a black shape on white) with the
// main picture laid over it so that the main picture's black leaves the mask's white; the part
// shows in its colours on white. A part without a mask gives a null picture.
platform::Picture ComposePart(const platform::Picture& main, const platform::Picture& mask);

} // namespace partsmgr
