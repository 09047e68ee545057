#pragma once

#include "frame/ui/PelmoraSession.h"
#include "platform/picture/Picture.h"

#include <cstdint>

namespace printing {

// The picture the print window prints: for source 1 the composed portrait with its shown text
// stamps written into a copy (the canvas keeps them out of its own pixels), for any other value
// the picture of the active image window. Empty when that window is gone.
platform::Picture PictureToPrint(frame::PelmoraSession& session);

} // namespace printing
