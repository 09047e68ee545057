/*
 * Maps a layout to an array of texts and back. Both functions must list the fields in the same
 * order, or values would silently change places on a round trip.
 */
#include "printing/PrintLayout.h"

namespace printing {

std::array<QString, kLayoutFieldCount> LayoutFields(const PrintLayout& layout) {
    return {layout.LayoutName, layout.TopMargin, layout.LeftMargin, layout.PicWidth, layout.PicHeight,
            layout.VGap,       layout.HGap,      layout.Rows,       layout.Cols};
}

PrintLayout LayoutFromFields(const std::array<QString, kLayoutFieldCount>& fields) {
    return {fields[0], fields[1], fields[2], fields[3], fields[4],
            fields[5], fields[6], fields[7], fields[8]};
}

} // namespace printing
