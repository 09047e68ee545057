#pragma once

#include <QString>

namespace palette {

// The scroll bar of the pager: page 1 shows parts 1 to 5, and the part in slot i is number
// value + i + trailingBlanks. Trailing blanks appear only after a sub-category jump to one
// of the category's last parts: the bar then stands at its maximum and the page starts with
// the chosen part.
struct ScrollPosition {
    int value = 1;
    int trailingBlanks = 0;

    int FirstPart() const { return value + trailingBlanks; }
};

// The bar's maximum for a category of `pictureCount` parts (its minimum is 1).
int ScrollMaximum(int pictureCount);

// Where the page goes when the user moves the bar from `current.value` to `newValue`: one
// part forward, one part back (back over the trailing blanks first, the bar staying where
// it was), or a whole page at the new value.
ScrollPosition ScrollTo(const ScrollPosition& current, int newValue);

// A jump to part `target`: the bar at that part, or at its maximum with the page starting
// at the target and ending in blanks.
ScrollPosition JumpTo(int target, int maximum);

// The tooltip of slot `slot`: "n/count", empty for a blank slot or an empty category.
QString SlotTooltip(const ScrollPosition& position, int slot, int pictureCount);

} // namespace palette
