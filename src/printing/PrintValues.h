#pragma once

#include <cstdint>

namespace printing {

// The checked values of the eight layout boxes that the print and the preview work with.
struct PrintValues {
    int16_t PrtTop = 0;    // mm
    int16_t PrtLeft = 0;   // mm
    int16_t PrtWidth = 0;  // mm, 0 = fit
    int16_t PrtHeight = 0; // mm, 0 = fit
    int16_t PrtHGap = 0;   // mm between columns
    int16_t PrtVGap = 0;   // mm between rows
    int16_t PrtCols = 0;
    int16_t PrtRows = 0;

    bool operator==(const PrintValues&) const = default;
};

} // namespace printing
