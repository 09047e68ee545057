#pragma once

#include "platform/picture/Picture.h"
#include "platform/picture/RowBands.h"

#include <vector>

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

// One combine checked and clipped to both pictures: w x h pixels from (sx, sy) of `source` onto (dx, dy).
struct CombineStep {
    QImage source;
    int dx = 0, dy = 0, sx = 0, sy = 0, w = 0, h = 0;
    int flags = 0;
};

// Combines onto one target gathered in order and laid together: the target's rows are split among
// threads and each band lays every combine in turn, so every pixel meets them in the order they were
// added and the result is that of laying them one by one. A mask laid with AND followed by a picture
// laid with XOR on the same rectangle go in one pass. A source is held as it was when added; the
// target itself may not be one.
class CombineBatch {
public:
    // The batch is laid on `threads`, which the drawing that fills it may use as well.
    explicit CombineBatch(Picture& target, Threads threads = Threads::All())
        : target_(target), threads_(threads) {}

    Threads threads() const { return threads_; }

    // Checks and clips as Combine does and returns the same error; the pixels change in Lay.
    ImagingError Add(double dstLeft, double dstTop, double dstWidth, double dstHeight, const Picture& source,
                     double srcLeft, double srcTop, int flags);

    // Lays everything added since the last Lay.
    void Lay();

private:
    Picture& target_;
    Threads threads_;
    std::vector<CombineStep> steps_;
};

// Lets `draw` fill a batch of `target`'s own and lays it, whether or not the drawing failed half-way;
// returns what `draw` returned.
template <class Draw> ImagingError LaidAtOnce(Picture& target, Draw draw) {
    CombineBatch batch(target);
    const ImagingError error = draw(batch);
    batch.Lay();
    return error;
}

} // namespace platform
