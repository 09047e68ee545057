#pragma once

namespace platform {

// Error codes of the imaging layer (0 is success); the frame turns them into message texts.
enum ImagingError : int {
    kImagingOk = 0,
    kImagingOutOfMemory = 20001,
    kImagingNoBitmap = 20002,
    kImagingBadSize = 20011,
    kImagingBadParameter = 20013,
    kImagingBadBits = 20027,
};

} // namespace platform
