/*
 * Pages through one category by computed row positions: the category's start plus part index times
 * rows per part. FirstPage sets the start and the count that the other methods rely on, so it has
 * to run before scrolling or moving to a part. ScrollTo keeps the cells that stay visible and
 * fills the others through ReadCells, which derives the part numbers from the scroll value.
 * Reading moves the shared recordset's current row.
 */
#include "partsmgr/PartsGrid.h"

#include "common/PartLayers.h"
#include "common/PartRow.h"
#include "common/PartsTable.h"
#include "partsmgr/OwnBox.h"
#include "platform/data/Recordset.h"

#include <algorithm>

namespace partsmgr {

int GridScrollMaximum(int parts) {
    const int beyond = parts - PartsGrid::kCells;
    if (beyond <= 0) {
        return 1;
    }
    // Rounds up to whole rows: 20 parts leave 2 beyond the page and give 2, while 30 leave 12 and
    // give 3.
    return 1 + beyond / PartsGrid::kColumns + (beyond % PartsGrid::kColumns != 0 ? 1 : 0);
}

PartsGrid::PartsGrid(platform::Recordset& records, int category, int recsPerPart, platform::Picture blank)
    : records_(records), category_(category), recsPerPart_(recsPerPart), blank_(std::move(blank)) {
    for (Cell& c : cells_) {
        c.shown = blank_;
    }
}

void PartsGrid::FirstPage() {
    scrollValue_ = 1;
    records_.MoveFirst();
    records_.FindFirst(common::CategoryCriteria(category_));
    if (records_.NoMatch()) {
        // The scroll bar keeps its range; no cell holds a part.
        categoryStart_ = -1;
        pictureCnt_ = 0;
        ReadCells(0, kCells);
        return;
    }
    categoryStart_ = records_.AbsolutePosition();
    const std::optional<int16_t> count = records_.Field(u"FileCnt").ToOptionalInt16();
    // A first row without a count is counted by the parts actually present.
    pictureCnt_ = count ? std::max<int>(*count, 0) : CountPartsPresent();
    scrollMaximum_ = GridScrollMaximum(pictureCnt_);
    ReadCells(0, kCells);
}

void PartsGrid::ScrollTo(int value) {
    value = std::clamp(value, 1, scrollMaximum_);
    const int old = scrollValue_;
    if (value == old) {
        return;
    }
    // A jump to the top rereads the count as well; coming from 2 it is an ordinary step of one
    // row.
    if (value == 1 && old != 2) {
        FirstPage();
        return;
    }
    // Set before any reading, because ReadCells works out its first part from it.
    scrollValue_ = value;
    if (value == old + 1) {
        std::move(cells_.begin() + kColumns, cells_.end(), cells_.begin());
        ReadCells(kCells - kColumns, kCells);
    } else if (value == old - 1) {
        // The ranges overlap and the cells move towards the end, so the copy must run from the
        // back.
        std::move_backward(cells_.begin(), cells_.end() - kColumns, cells_.end());
        ReadCells(0, kColumns);
    } else {
        ReadCells(0, kCells);
    }
}

QString PartsGrid::ToolTip(int index) const {
    const int n = DispDbPosition() + index;
    return n <= pictureCnt_ ? QStringLiteral("%1/%2").arg(n).arg(pictureCnt_) : QString();
}

bool PartsGrid::CellActs(int index) const {
    // Both tests are needed: a cell can hold a part found in the rows that lies beyond the stored
    // count.
    return cells_[index].hasPart && DispDbPosition() + index <= pictureCnt_;
}

bool PartsGrid::MoveToPartFirstRow(int index) {
    if (!cells_[index].hasPart) {
        return false;
    }
    // At scroll value 3 with 3 rows per part, cell 4 holds part index 16, whose first row is 48
    // after the category's start.
    records_.SetAbsolutePosition(categoryStart_ + (DispDbPosition() - 1 + index) * recsPerPart_);
    return true;
}

bool PartsGrid::MoveToPartLastRow(int index) {
    if (!MoveToPartFirstRow(index)) {
        return false;
    }
    records_.Move(recsPerPart_ - 1);
    return true;
}

PartsGrid::Cell PartsGrid::ReadPart(int partIndex) {
    Cell result;
    result.shown = blank_;
    if (categoryStart_ < 0) {
        return result;
    }
    const int position = categoryStart_ + partIndex * recsPerPart_;
    if (position >= records_.RecordCount()) {
        return result;
    }
    records_.SetAbsolutePosition(position);
    // Past the category's last part the position falls on another category's row, and the cell
    // stays blank.
    if (common::RowCategory(records_) != category_) {
        return result;
    }
    common::PartRow row = common::ReadPartRow(records_);
    KeepOwnBox(row);
    result.hasPart = true;
    result.fileNo = row.FileNo;
    result.shown = common::ComposePart(row.Main, row.Mask);
    return result;
}

void PartsGrid::ReadCells(int from, int to) {
    const int firstPart = DispDbPosition() - 1;
    for (int i = from; i < to; ++i) {
        cells_[i] = ReadPart(firstPart + i);
    }
}

int PartsGrid::CountPartsPresent() {
    int parts = 0;
    for (int position = categoryStart_; position < records_.RecordCount(); position += recsPerPart_) {
        records_.SetAbsolutePosition(position);
        if (common::RowCategory(records_) != category_) {
            break;
        }
        ++parts;
    }
    return parts;
}

} // namespace partsmgr
