#pragma once

#include "platform/system/MousePointer.h"

namespace frame {

// Shows the hourglass for the life of a scope; leaving it (also by an error) brings back
// the default pointer.
class HourglassPointer {
public:
    HourglassPointer() { platform::SetScreenPointer(platform::PointerShape::Hourglass); }
    ~HourglassPointer() { platform::SetScreenPointer(platform::PointerShape::Default); }
    HourglassPointer(const HourglassPointer&) = delete;
    HourglassPointer& operator=(const HourglassPointer&) = delete;
};

} // namespace frame
