#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// Filters one PNG scan line for deflate: of the five filters, the one whose bytes, each taken as
// signed, have the smallest sum of absolute values (the first of equals), as libpng chooses by
// default. `row` and `prior` (the line above; zeros above the first) hold `size` bytes of
// `pixelBytes` each; `out` gets the filter's type byte, then the `size` filtered bytes.
void FilterPngRow(const uint8_t* row, const uint8_t* prior, size_t size, int pixelBytes, uint8_t* out);

} // namespace platform
