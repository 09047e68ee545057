#pragma once

namespace platform {

// What a file's header says about one of its pages.
struct ImageHeader {
    int format = 0; // ImageFileFormat
    int width = 0;
    int height = 0;
    int bits = 0; // 1, 4, 8, 16, 24 or 32: the depth the picture has in the file
    int pages = 1;
};

} // namespace platform
