#pragma once

#include "platform/picture/Picture.h"

namespace platform {

// Flag bit field of Combine: bits 0-3 modify the source, bits 4-7 the destination, bits 8-11
// choose the operation.
enum CombineFlag : int {
    kCombineSrcInvert = 0x01,
    kCombineSrcZero = 0x02,
    kCombineSrcOne = 0x03,
    kCombineDstInvert = 0x10,
    kCombineDstZero = 0x20,
    kCombineDstOne = 0x30,
    kCombineAnd = 0x000,
    kCombineOr = 0x100,
    kCombineXor = 0x200,
    kCombineAdd = 0x300, // saturating per channel
};

// Lays a dstWidth x dstHeight rectangle of `source`, starting at (srcLeft, srcTop), unscaled onto
// `target` at (dstLeft, dstTop). Coordinates are rounded half to even; both rectangles are clipped
// to their pictures. With flag 0 (AND) white source pixels keep the target and black ones clear it;
// with 512 (XOR) black source pixels keep it; 288 and 800 copy. Returns kImagingOk or the imaging error.
ImagingError Combine(Picture& target, double dstLeft, double dstTop, double dstWidth, double dstHeight,
                     const Picture& source, double srcLeft, double srcTop, int flags);

} // namespace platform
