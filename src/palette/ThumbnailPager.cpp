/*
 * Pages through one category's parts by row arithmetic. OpenCategory must run first: it finds the
 * category's first row and its part count, on which the later position sums depend. ShowFrom then
 * compares the wanted part with the one shown, shifts the slots it can reuse and has LoadSlot read
 * the rest through the shared recordset, so paging also moves that recordset's cursor.
 */
#include "palette/ThumbnailPager.h"

#include "common/PartRow.h"
#include "common/PartsTable.h"
#include "common/RecordPosition.h"
#include "platform/data/DataControl.h"

#include <algorithm>

namespace palette {

ThumbnailPager::ThumbnailPager(platform::DataControl& parts, common::RecordPosition& tracking, int category,
                               int recsPerPart, bool middleRow)
    : parts_(parts), tracking_(tracking), category_(category), recsPerPart_(std::max(recsPerPart, 1)),
      middleRow_(middleRow) {}

bool ThumbnailPager::OpenCategory() {
    platform::Recordset& rows = parts_.Recordset();
    rows.MoveFirst();
    rows.FindFirst(common::CategoryCriteria(category_));
    if (rows.NoMatch()) {
        firstRow_ = -1;
        pictureCount_ = 0;
        return false;
    }
    firstRow_ = rows.AbsolutePosition();
    const std::optional<int16_t> fileCnt = rows.Field(QStringLiteral("FileCnt")).ToOptionalInt16();
    // A negative stored count is taken as 0, which leaves the slots blank.
    pictureCount_ = fileCnt ? std::max<int>(*fileCnt, 0) : CountParts();
    rows.SetAbsolutePosition(firstRow_);
    return true;
}

// Starts at the cursor, which must be on the category's first row, and leaves it beyond the
// counted rows, so OpenCategory moves it back. Seven rows at three per part count as 2 parts.
int ThumbnailPager::CountParts() {
    platform::Recordset& rows = parts_.Recordset();
    int count = 0;
    while (common::RowCategory(rows) == category_) {
        ++count;
        rows.MoveNext();
    }
    return count / recsPerPart_;
}

PageStep ThumbnailPager::ShowFrom(int firstPart) {
    PageStep step = PageStep::Whole;
    // With parts 3 to 7 shown, ShowFrom(4) shifts four slots and reads only part 8.
    if (firstPart_ != 0 && firstPart == firstPart_ + 1) {
        step = PageStep::Forward;
        std::move(slots_.begin() + 1, slots_.end(), slots_.begin());
        LoadSlot(slots_[kSlotCount - 1], firstPart + kSlotCount - 1);
    } else if (firstPart_ != 0 && firstPart == firstPart_ - 1) {
        step = PageStep::Back;
        std::move_backward(slots_.begin(), slots_.end() - 1, slots_.end());
        LoadSlot(slots_[0], firstPart);
    } else {
        for (int i = 0; i < kSlotCount; ++i) {
            LoadSlot(slots_[static_cast<size_t>(i)], firstPart + i);
        }
    }
    firstPart_ = firstPart;
    return step;
}

void ThumbnailPager::LoadSlot(ThumbSlot& slot, int part) {
    const auto blank = [&slot] {
        slot.Main.Clear();
        slot.Mask.Clear();
    };
    platform::Recordset& rows = parts_.Recordset();
    // With firstRow_ 10, three rows per part and middleRow_ set, part 2 is read at 10 + 3 + 1 =
    // 14.
    const int position = firstRow_ + (part - 1) * recsPerPart_ + (middleRow_ ? 1 : 0);
    if (firstRow_ < 0 || part < 1 || part > pictureCount_ || position >= rows.RecordCount()) {
        blank();
        return;
    }
    rows.SetAbsolutePosition(position);
    if (common::RowCategory(rows) != category_) {
        // The category ended before its count: stay on the last part read.
        tracking_.ReturnToOldRow(rows);
        blank();
        return;
    }
    static_cast<common::PartRow&>(slot) = common::ReadPartRow(rows);
}

int ThumbnailPager::PartAtCursor() const {
    const platform::Recordset& rows = parts_.Recordset();
    const int position = rows.AbsolutePosition();
    if (firstRow_ < 0 || position < firstRow_ || common::RowCategory(rows) != category_) {
        return 0;
    }
    // Whole division maps each row of a part to the same number: with firstRow_ 10 and three rows
    // per part, rows 13 to 15 give 2.
    return (position - firstRow_) / recsPerPart_ + 1;
}

} // namespace palette
