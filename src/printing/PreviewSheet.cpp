/*
 * Draws the preview by scaling one working copy of the picture to the cell size and combining it
 * into the paper at each cell. A landscape paper is turned first, because the cells are worked out
 * from its width and height after the turn. Layout and imaging failures both come back as text.
 */
#include "printing/PreviewSheet.h"

#include "frame/document/DecodeError.h"
#include "platform/picture/ColorRes.h"
#include "platform/picture/Combine.h"
#include "platform/picture/Resample.h"
#include "platform/picture/Rotate.h"
#include "printing/SheetGeometry.h"

namespace printing {

QString DrawPreviewSheet(platform::Picture& paper, const platform::Picture& picture,
                         const PrintValues& values, QSizeF printableMm, bool landscape) {
    if (landscape) {
        if (const auto error = platform::Rotate(paper, 9000, true, qRgb(255, 255, 255))) {
            return frame::ImagingErrorMessage(error);
        }
    }
    const SheetCells sheet =
        PreviewCells(values, QSize(paper.Width(), paper.Height()), printableMm, picture.pixels().size());
    if (!sheet.error.isEmpty()) {
        return sheet.error;
    }
    // The cells of a sheet share one size, so a single resampling serves them all. There must be
    // at least one cell, so rows and columns must not be 0.
    const QSize cell = sheet.cells.front().size();
    platform::Picture work = picture;
    auto error = platform::Size(work, cell.width(), cell.height(), platform::kSizeResample);
    if (!error && work.Bits() != 24) {
        error = platform::ColorRes(work, 24, platform::kColorOrderBgr, platform::kDitherNone, 0);
    }
    for (const QRect& place : sheet.cells) {
        // The first failure ends the loop; copies already combined stay on the paper.
        if (error) {
            break;
        }
        error = platform::Combine(paper, place.x(), place.y(), place.width(), place.height(), work, 0, 0, 0);
    }
    return error ? frame::ImagingErrorMessage(error) : QString();
}

} // namespace printing
