/*
 * Does the arithmetic of the pager's scroll bar, without touching any widget.
 */
#include "palette/PagerScroll.h"

#include "palette/ThumbnailPager.h"

#include <algorithm>

namespace palette {

int ScrollMaximum(int pictureCount) {
    // With five slots, 12 pictures give 8, so the last page shows parts 8 to 12.
    return pictureCount < kSlotCount ? 1 : pictureCount - (kSlotCount - 1);
}

ScrollPosition ScrollTo(const ScrollPosition& current, int newValue) {
    if (newValue == current.value + 1) {
        return {newValue, current.trailingBlanks};
    }
    if (newValue == current.value - 1) {
        // From value 8 with 3 blanks, a step back gives 8 with 2.
        if (current.trailingBlanks != 0) {
            return {current.value, current.trailingBlanks - 1};
        }
        return {newValue, 0};
    }
    return {newValue, 0};
}

ScrollPosition JumpTo(int target, int maximum) {
    const int value = std::clamp(target, 1, std::max(maximum, 1));
    // Target 11 with maximum 8 gives value 8 and 3 blanks, so the page starts at 11.
    return {value, std::max(target - value, 0)};
}

QString SlotTooltip(const ScrollPosition& position, int slot, int pictureCount) {
    const int part = position.FirstPart() + slot;
    if (pictureCount <= 0 || part > pictureCount) {
        return {};
    }
    return QStringLiteral("%1/%2").arg(part).arg(pictureCount);
}

} // namespace palette
