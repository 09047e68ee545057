#pragma once

namespace platform {

// What a file's header says about one of its pages.
struct ImageHeader {
    int format = 0; // ImageFileFormat
    int width = 0;
    int height = 0;
    int bits = 0; // bits a pixel has in the file (48 for a TIFF of three 16-bit samples)
    int pages = 1;
};

} // namespace platform
