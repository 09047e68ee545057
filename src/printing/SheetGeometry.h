#pragma once

#include "printing/PrintValues.h"

#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <optional>
#include <vector>

namespace printing {

// The cells of one sheet, row by row, or why there are none.
struct SheetCells {
    std::vector<QRect> cells;
    QString error; // empty when the cells could be laid out
};

// The fit rule: the available width shared among the columns, the picture's height in
// proportion, and when that is taller than a row's share of the available height the cell is
// shrunk to the row height keeping the aspect. Gaps are not taken off. Nothing when the picture
// has no pixels or no cell is left.
std::optional<QSize> FitCell(long long availWidth, long long availHeight, int cols, int rows, QSize picture);

// The print's cells in whole millimetres from the top-left corner of the printable area.
// Cells are not checked against the area: what reaches past it is cut off by the printer.
SheetCells PrintCells(const PrintValues& values, QSizeF printableMm, QSize picture);

// The preview's cells in whole pixels of the paper picture, which stands for the printable area;
// the preview has its own roundings, so it may differ from the print by a pixel.
SheetCells PreviewCells(const PrintValues& values, QSize paperPixels, QSizeF printableMm, QSize picture);

} // namespace printing
