#pragma once

namespace platform {

// The screen's mouse pointer as one state, not a stack: setting the default pointer
// always ends an hourglass, however often the hourglass was set.
enum class PointerShape { Default, Hourglass };

void SetScreenPointer(PointerShape shape);
PointerShape ScreenPointer();

} // namespace platform
