/*
 * Keeps the picked part numbers in order, and a window of four cells that starts at first_. Adding
 * a part moves the window to the end, and removals keep it within the list. One category is stored
 * for the whole selection, and duplicates are judged by part number alone.
 */
#include "partsmgr/PartsSelection.h"

#include <algorithm>

namespace partsmgr {

bool PartsSelection::Add(int pictureId, int fileNo) {
    if (Count() >= kMaxParts || std::find(fileNos_.begin(), fileNos_.end(), fileNo) != fileNos_.end()) {
        return false;
    }
    pictureId_ = pictureId;
    fileNos_.push_back(fileNo);
    ShowLastFour();
    return true;
}

void PartsSelection::RemoveInCell(int cell) {
    const int index = first_ + cell;
    if (cell < 0 || cell >= kCells || index >= Count()) {
        return;
    }
    fileNos_.erase(fileNos_.begin() + index);
    // With 6 parts and first_ at 2, removing one leaves 5; the window would end at 6, so first_
    // becomes 1.
    if (first_ + kCells > Count()) {
        ShowLastFour();
    }
}

void PartsSelection::RemoveFirst(int count) {
    fileNos_.erase(fileNos_.begin(), fileNos_.begin() + std::clamp(count, 0, Count()));
    first_ = 0;
}

void PartsSelection::Clear() {
    fileNos_.clear();
    pictureId_ = 0;
    first_ = 0;
}

void PartsSelection::ScrollTo(int value) {
    first_ = std::clamp(value, 1, ScrollMaximum()) - 1;
    if (!ScrollVisible()) {
        first_ = 0;
    }
}

int PartsSelection::FileNoInCell(int cell) const {
    const int index = first_ + cell;
    return cell >= 0 && cell < kCells && index < Count() ? fileNos_[index] : 0;
}

QString PartsSelection::ToolTip(int cell) const {
    return FileNoInCell(cell) != 0 ? QStringLiteral("%1/%2").arg(first_ + cell + 1).arg(Count()) : QString();
}

void PartsSelection::ShowLastFour() {
    first_ = std::max(Count() - kCells, 0);
}

} // namespace partsmgr
