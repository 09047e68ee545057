#pragma once

#include "platform/picture/PixelRows.h"

namespace platform {

// Rows y0..y1-1 of the median of every channel over the neighbourhood `n` (`rank` the wanted
// place among its values), for neighbourhoods too large for a sorting network. It takes about
// the same time whatever the neighbourhood's size.
void HistogramMedianRows(const PixelRows& src, const PixelRowsOut& dst, const Neighbourhood& n, int rank,
                         int y0, int y1);

} // namespace platform
