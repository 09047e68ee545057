#pragma once

namespace platform {

// The screen's mouse pointer as one state, not a stack: setting the default pointer
// always ends an hourglass, however often the hourglass was set.
enum class PointerShape { Default, Hourglass };

void SetScreenPointer(PointerShape shape);
PointerShape ScreenPointer();

// The hourglass around long work, and back to the default. They do not nest: one
// ShowNormalCursor ends any number of ShowBusyCursor calls.
inline void ShowBusyCursor() {
    SetScreenPointer(PointerShape::Hourglass);
}
inline void ShowNormalCursor() {
    SetScreenPointer(PointerShape::Default);
}

// Shows the hourglass for the life of a scope; leaving the outermost scope (also by an
// error) brings back the default pointer, however the hourglass was set. Scopes nest: an
// inner one ending leaves the hourglass to the outer one.
class HourglassPointer {
public:
    HourglassPointer();
    ~HourglassPointer();
    HourglassPointer(const HourglassPointer&) = delete;
    HourglassPointer& operator=(const HourglassPointer&) = delete;
};

} // namespace platform
