/*
 * Works out where the copies of a picture lie on a sheet, in millimetres for the print and in
 * paper pixels for the preview. Both take the cell size from the values when width and height are
 * set, and otherwise fit the picture into the space the top and left margins leave. They then step
 * through rows and columns, adding the gaps. When no size can be found, the result carries an
 * error text and no cells.
 */
#include "printing/SheetGeometry.h"

#include "platform/system/Rounding.h"

#include <cmath>

namespace printing {

namespace {

QString NoCellText() {
    return QStringLiteral("印刷する画像の大きさを決められません。");
}

} // namespace

// For 180 x 250 with 2 columns and 3 rows, a 300 x 400 picture starts at 90 x 120; a row has only
// 83, so the width becomes 90 * 83 / 120 = 62.25 and the cell 62 x 83.
std::optional<QSize> FitCell(long long availWidth, long long availHeight, int cols, int rows, QSize picture) {
    if (picture.width() <= 0 || picture.height() <= 0 || cols <= 0 || rows <= 0) {
        return std::nullopt;
    }
    long long cellW = availWidth / cols;
    long long cellH = picture.height() * cellW / picture.width();
    const long long rowH = availHeight / rows;
    // The width is worked out from the old height, so it must come before the height is replaced.
    // The test against 0 prevents a division by zero when a margin larger than the page makes rowH
    // negative.
    if (cellH > rowH && cellH > 0) {
        cellW = platform::RoundHalfEven(static_cast<double>(cellW) * rowH / cellH);
        cellH = rowH;
    }
    // Reached when the margins use up the space, or when a very flat picture's height is cut to 0:
    // 1000 x 1 at a width of 90 gives 0.
    if (cellW <= 0 || cellH <= 0) {
        return std::nullopt;
    }
    return QSize(static_cast<int>(cellW), static_cast<int>(cellH));
}

SheetCells PrintCells(const PrintValues& values, QSizeF printableMm, QSize picture) {
    SheetCells result;
    QSize cell(values.PrtWidth, values.PrtHeight);
    // A single 0 is enough to fit the picture; the other size is then ignored.
    if (values.PrtWidth == 0 || values.PrtHeight == 0) {
        const double availW = printableMm.width() - values.PrtLeft;
        const double availH = printableMm.height() - values.PrtTop;
        const std::optional<QSize> fitted =
            FitCell(platform::RoundHalfEven(availW), platform::RoundHalfEven(availH), values.PrtCols,
                    values.PrtRows, picture);
        if (!fitted) {
            result.error = NoCellText();
            return result;
        }
        cell = *fitted;
    }
    for (int r = 0; r < values.PrtRows; ++r) {
        for (int c = 0; c < values.PrtCols; ++c) {
            // Each place is counted from the margin: left 10, width 50 and gap 5 put the columns
            // at 10, 65 and 120.
            result.cells.emplace_back(values.PrtLeft + c * (cell.width() + values.PrtHGap),
                                      values.PrtTop + r * (cell.height() + values.PrtVGap), cell.width(),
                                      cell.height());
        }
    }
    return result;
}

SheetCells PreviewCells(const PrintValues& values, QSize paperPixels, QSizeF printableMm, QSize picture) {
    SheetCells result;
    // Both sizes are divisors below.
    if (printableMm.width() <= 0 || printableMm.height() <= 0) {
        result.error = NoCellText();
        return result;
    }
    // Pixels per millimetre, separate for each axis: 800 pixels over 200 mm give 4.
    const double ratioX = paperPixels.width() / printableMm.width();
    const double ratioY = paperPixels.height() / printableMm.height();
    const long long x0 = platform::RoundHalfEven(values.PrtLeft * ratioX);
    long long y = platform::RoundHalfEven(values.PrtTop * ratioY);
    QSize cell;
    if (values.PrtWidth != 0 && values.PrtHeight != 0) {
        // Cut down, not rounded, but held at 1 pixel or more so that a small size still gives a
        // cell to draw in.
        cell = QSize(std::max(1, static_cast<int>(std::trunc(values.PrtWidth * ratioX))),
                     std::max(1, static_cast<int>(std::trunc(values.PrtHeight * ratioY))));
    } else {
        // The margin is cut down here but rounded for the start position: at 5.7 pixels the cells
        // begin at 6, while the width loses only 5.
        const long long availW =
            paperPixels.width() - static_cast<long long>(std::trunc(values.PrtLeft * ratioX));
        const long long availH =
            paperPixels.height() - static_cast<long long>(std::trunc(values.PrtTop * ratioY));
        const std::optional<QSize> fitted = FitCell(availW, availH, values.PrtCols, values.PrtRows, picture);
        if (!fitted) {
            result.error = NoCellText();
            return result;
        }
        cell = *fitted;
    }
    for (int r = 0; r < values.PrtRows; ++r) {
        long long x = x0;
        for (int c = 0; c < values.PrtCols; ++c) {
            result.cells.emplace_back(static_cast<int>(x), static_cast<int>(y), cell.width(), cell.height());
            // Rounded at every step, so the rounding carries along the row: a 10-pixel cell with a
            // 1.5-pixel gap starts at 0, 12, 24 and 36, where exact steps would give 34.5 for the
            // last.
            x = platform::RoundHalfEven(x + cell.width() + values.PrtHGap * ratioX);
        }
        y = platform::RoundHalfEven(y + cell.height() + values.PrtVGap * ratioY);
    }
    return result;
}

} // namespace printing
