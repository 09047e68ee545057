/*
 * Sets the screen pointer to a fixed shape without remembering the one before it.
 */
#include "frame/BusyCursor.h"

#include "platform/system/MousePointer.h"

namespace frame {

void ShowBusyCursor() {
    platform::SetScreenPointer(platform::PointerShape::Hourglass);
}

void ShowNormalCursor() {
    platform::SetScreenPointer(platform::PointerShape::Default);
}

} // namespace frame
