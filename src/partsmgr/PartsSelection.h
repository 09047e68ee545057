#pragma once

#include <QString>
#include <vector>

namespace partsmgr {

// The parts picked from an additional parts file for registering, in the order picked, and the
// strip of four cells that shows four of them at a time, with a scroll bar from the fifth on.
class PartsSelection {
public:
    static constexpr int kMaxParts = 501;
    static constexpr int kCells = 4;

    // Adds a part; false (nothing changes) when it is selected already or the selection is full.
    // The strip then shows the last four parts.
    bool Add(int pictureId, int fileNo);
    // Removes the part shown in `cell`; the strip keeps its place while four parts from it on remain,
    // else shows the last four.
    void RemoveInCell(int cell);
    // Removes the first `count` parts (those registered before a failure); the strip then shows
    // the parts left from the first.
    void RemoveFirst(int count);
    void Clear();

    int Count() const { return static_cast<int>(fileNos_.size()); }
    bool IsEmpty() const { return fileNos_.empty(); }
    int PictureID() const { return pictureId_; }
    const std::vector<int>& FileNos() const { return fileNos_; }

    // Strip: index of the part in cell 0 (SelFirst) and the number, from 1, of the part in the last
    // filled cell (SelLast, 0 while empty).
    int First() const { return first_; }
    int Last() const { return std::min(first_ + kCells, Count()); }
    bool ScrollVisible() const { return Count() > kCells; }
    int ScrollMaximum() const { return std::max(Count() - 3, 1); }
    int ScrollValue() const { return first_ + 1; }
    // The scroll bar moved: one part right or left, or a jump to the value.
    void ScrollTo(int value);

    // The part number in a cell; 0 for a cell after the last part.
    int FileNoInCell(int cell) const;
    // "n/count" for a cell showing a part, else "".
    QString ToolTip(int cell) const;

private:
    void ShowLastFour();

    std::vector<int> fileNos_;
    int pictureId_ = 0;
    int first_ = 0;
};

} // namespace partsmgr
