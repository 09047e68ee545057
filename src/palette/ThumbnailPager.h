#pragma once

#include "common/PartRow.h"
#include "platform/picture/Picture.h"

#include <array>
#include <cstdint>

namespace common {
struct RecordPosition;
}
namespace platform {
class DataControl;
}

namespace palette {

inline constexpr int kSlotCount = 5;

// One thumbnail position's candidate part: its display row as read, pictures, part number and
// box. A null main picture is a blank slot, which keeps its part number.
struct ThumbSlot : common::PartRow {
    bool Blank() const { return Main.IsNull(); }
};
using ThumbSlots = std::array<ThumbSlot, kSlotCount>;

// How a page change reached the slots: one part forward or back (four slots shifted, one
// read), or every slot read anew.
enum class PageStep { Forward, Back, Whole };

// Pages one category's parts, five at a time, over a data control whose rows are in
// (PictureID, FileNo, who_main) order: a category's rows are contiguous and each part is
// `recsPerPart` consecutive rows, so part n is found by its position, without a search.
// Errors of the data layer pass to the caller as DataError.
class ThumbnailPager {
public:
    // `middleRow`: slots show a three-row part's middle row instead of its first.
    ThumbnailPager(platform::DataControl& parts, common::RecordPosition& tracking, int category,
                   int recsPerPart, bool middleRow);

    // Finds the category's first row and its number of parts (the first row's FileCnt, or
    // its rows counted where that is empty). False when the category has no rows.
    bool OpenCategory();
    int PictureCount() const { return pictureCount_; }

    // Shows parts first .. first + 4; a part outside 1..PictureCount leaves its slot blank.
    PageStep ShowFrom(int firstPart);
    int FirstPart() const { return firstPart_; }
    const ThumbSlots& Slots() const { return slots_; }

    // The number of the part whose rows the cursor stands on, 0 outside the category.
    int PartAtCursor() const;

private:
    void LoadSlot(ThumbSlot& slot, int part);
    int CountParts();

    platform::DataControl& parts_;
    common::RecordPosition& tracking_;
    int category_;
    int recsPerPart_;
    bool middleRow_;
    int firstRow_ = -1;
    int pictureCount_ = 0;
    int firstPart_ = 0; // 0: nothing shown yet
    ThumbSlots slots_;
};

} // namespace palette
