#pragma once

#include "platform/picture/Picture.h"

#include <QString>
#include <array>

namespace platform {
class Recordset;
}

namespace partsmgr {

// The parts list's grid of 18 thumbnails, three rows of six, over the parts of one category.
// Cell i shows the part (ScrollValue - 1) x 6 + i of the category, or the blank picture. The
// number of parts comes from the count on the category's first row. A step of one row reads only
// the six parts of the new row; the other twelve cells move along.
class PartsGrid {
public:
    static constexpr int kCells = 18;
    static constexpr int kColumns = 6;

    struct Cell {
        bool hasPart = false;
        int fileNo = 0;
        platform::Picture shown; // the composed part, or the blank picture
    };

    // `records`: rows in PictureID, FileNo, who_main order; it must outlive the grid.
    PartsGrid(platform::Recordset& records, int category, int recsPerPart, platform::Picture blank);

    // The first page; the count and the scroll range are read anew (also after a deletion).
    void FirstPage();
    // The grid for a new scroll value: one row down or up, the first page, or a jump.
    void ScrollTo(int value);

    int PictureCnt() const { return pictureCnt_; }
    int ScrollMaximum() const { return scrollMaximum_; }
    int ScrollValue() const { return scrollValue_; }
    bool ScrollVisible() const { return pictureCnt_ > kCells; }
    // Number, counted from 1, of the part in cell 0.
    int DispDbPosition() const { return (scrollValue_ - 1) * kColumns + 1; }
    const Cell& cell(int index) const { return cells_[index]; }

    // "n/count" while the cell shows one of the counted parts, else "".
    QString ToolTip(int index) const;
    // The cell shows a part that a popup command may act on.
    bool CellActs(int index) const;
    // Moves the recordset to the first or the last row of the part in the cell; false when the
    // cell holds no part.
    bool MoveToPartFirstRow(int index);
    bool MoveToPartLastRow(int index);

private:
    Cell ReadPart(int partIndex);
    void ReadCells(int from, int to);
    int CountPartsPresent();

    platform::Recordset& records_;
    int category_;
    int recsPerPart_;
    platform::Picture blank_;
    int categoryStart_ = -1; // position of the category's first row; -1 without one
    int pictureCnt_ = 0;
    int scrollMaximum_ = 1;
    int scrollValue_ = 1;
    std::array<Cell, kCells> cells_;
};

// The scroll bar's maximum for `parts` parts: one value per first row, the last page holding the
// last part.
int GridScrollMaximum(int parts);

} // namespace partsmgr
