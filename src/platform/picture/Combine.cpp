/*
 * Merges a rectangle of one picture into another with AND, OR, XOR or a saturating add, after
 * optionally inverting, clearing or filling either side. Both entry points go through Place, which
 * turns rounded and clipped coordinates into a CombineStep. Combine lays that step at once, while
 * CombineBatch::Add stores it with its source image until Lay runs the stored steps over bands of
 * target rows. The row loops work on raw addresses, so the target's must be taken after its QImage
 * has detached. Written pixels leave opaque, whatever alpha came in.
 */
#include "platform/picture/Combine.h"

#include "platform/picture/ImagingError.h"
#include "platform/picture/Simd.h"
#include "platform/system/Rounding.h"

#include <algorithm>
#include <cstdint>

namespace platform {

namespace {

constexpr uint32_t kRgbMask = 0x00FFFFFFu;
constexpr uint32_t kAlpha = 0xFF000000u;

// A modifier nibble as masks: value' = ((value & keep) | set) ^ flip.
struct Modifier {
    // The defaults pass the RGB bits through and drop the alpha, which CombinePixel and CombineRow
    // put back at the end.
    uint32_t keep = kRgbMask;
    uint32_t set = 0;
    uint32_t flip = 0;
};

// Code 1 inverts (0x30 becomes 0xCF), 2 gives black and 3 white whatever the pixel holds; any
// other nibble leaves the colour as it is.
Modifier ModifierOf(int nibble) {
    switch (nibble) {
    case 1:
        return {kRgbMask, 0, kRgbMask};
    case 2:
        return {0, 0, 0};
    case 3:
        return {0, kRgbMask, 0};
    default:
        return {};
    }
}

// Per-byte saturating add of two packed RGB values without leaving the register.
inline uint32_t AddSaturated(uint32_t a, uint32_t b) {
    // Adding only the low seven bits of each byte keeps a sum from spilling into the next channel:
    // 0x7F + 0x7F is 0xFE at most.
    const uint32_t low = (a & 0x7F7F7F7Fu) + (b & 0x7F7F7F7Fu);
    // A byte overflows when both top bits are set, or when one is and the low sum carried into bit
    // 7.
    const uint32_t carry = ((a & b) | (low & (a ^ b))) & 0x80808080u;
    // XOR puts the top bits back, then each overflow flag, moved to bit 0 of its byte and
    // multiplied by 0xFF, fills that byte. For 0xC8 + 0x64 low is 0xAC, the wrapped sum 0x2C, and
    // the flag lifts it to 0xFF.
    return (low ^ ((a ^ b) & 0x80808080u)) | ((carry >> 7) * 0xFFu);
}

// Must give the same result as the vector branch of CombineRow for the same Op, since the last
// pixels of a row come through here; a difference would show as a stripe at the right edge.
template <int Op> inline uint32_t CombinePixel(uint32_t s, uint32_t d, Modifier sm, Modifier dm) {
    const uint32_t a = ((s & sm.keep) | sm.set) ^ sm.flip;
    const uint32_t b = ((d & dm.keep) | dm.set) ^ dm.flip;
    uint32_t r;
    if constexpr (Op == 0) {
        r = a & b;
    } else if constexpr (Op == 1) {
        r = a | b;
    } else if constexpr (Op == 2) {
        r = a ^ b;
    } else {
        r = AddSaturated(a & kRgbMask, b & kRgbMask);
    }
    return (r & kRgbMask) | kAlpha;
}

// A row goes four pixels at a time in vector registers, then the rest one by one.
template <int Op> void CombineRow(uint32_t* d, const uint32_t* s, int w, Modifier sm, Modifier dm) {
    int x = 0;
    auto vec = [](uint32_t v) { return simde_mm_set1_epi32(static_cast<int>(v)); };
    const simde__m128i sKeep = vec(sm.keep), sSet = vec(sm.set), sFlip = vec(sm.flip);
    const simde__m128i dKeep = vec(dm.keep), dSet = vec(dm.set), dFlip = vec(dm.flip);
    const simde__m128i rgb = vec(kRgbMask), alpha = vec(kAlpha);
    // With w = 10 the vectors take pixels 0 to 7 and the loop below takes 8 and 9; a row narrower
    // than four is left wholly to that loop.
    for (; x + 4 <= w; x += 4) {
        // Unaligned loads and stores are needed because a clipped rectangle may start at any
        // column.
        const simde__m128i sv = simde_mm_loadu_si128(reinterpret_cast<const simde__m128i*>(s + x));
        const simde__m128i dv = simde_mm_loadu_si128(reinterpret_cast<const simde__m128i*>(d + x));
        const simde__m128i a =
            simde_mm_xor_si128(simde_mm_or_si128(simde_mm_and_si128(sv, sKeep), sSet), sFlip);
        const simde__m128i b =
            simde_mm_xor_si128(simde_mm_or_si128(simde_mm_and_si128(dv, dKeep), dSet), dFlip);
        simde__m128i r;
        if constexpr (Op == 0) {
            r = simde_mm_and_si128(a, b);
        } else if constexpr (Op == 1) {
            r = simde_mm_or_si128(a, b);
        } else if constexpr (Op == 2) {
            r = simde_mm_xor_si128(a, b);
        } else {
            r = simde_mm_adds_epu8(simde_mm_and_si128(a, rgb), simde_mm_and_si128(b, rgb));
        }
        simde_mm_storeu_si128(reinterpret_cast<simde__m128i*>(d + x),
                              simde_mm_or_si128(simde_mm_and_si128(r, rgb), alpha));
    }
    for (; x < w; ++x) {
        d[x] = CombinePixel<Op>(s[x], d[x], sm, dm);
    }
}

// A mask with AND and then a picture with XOR, both unmodified, in one pass: what the two rows give
// one after the other, as the alpha and the RGB bits each come out the same.
void LayMaskAndMainRow(uint32_t* d, const uint32_t* mask, const uint32_t* main, int w) {
    int x = 0;
    const simde__m128i rgb = simde_mm_set1_epi32(static_cast<int>(kRgbMask));
    const simde__m128i alpha = simde_mm_set1_epi32(static_cast<int>(kAlpha));
    for (; x + 4 <= w; x += 4) {
        const simde__m128i m = simde_mm_loadu_si128(reinterpret_cast<const simde__m128i*>(mask + x));
        const simde__m128i s = simde_mm_loadu_si128(reinterpret_cast<const simde__m128i*>(main + x));
        const simde__m128i dv = simde_mm_loadu_si128(reinterpret_cast<const simde__m128i*>(d + x));
        // A white mask pixel with a black main pixel keeps the target; a black mask pixel gives
        // the main pixel itself, so 0x123456 arrives unchanged.
        const simde__m128i r = simde_mm_xor_si128(simde_mm_and_si128(m, dv), s);
        simde_mm_storeu_si128(reinterpret_cast<simde__m128i*>(d + x),
                              simde_mm_or_si128(simde_mm_and_si128(r, rgb), alpha));
    }
    for (; x < w; ++x) {
        d[x] = (((mask[x] & d[x]) ^ main[x]) & kRgbMask) | kAlpha;
    }
}

// Where a picture's rows are, for bands that must not touch QImage's shared state.
struct RowsOf {
    uchar* bits;
    qsizetype stride;
    // The stride counts bytes, so the row is found on the byte pointer and x is added after the
    // cast, in whole 32-bit pixels.
    uint32_t* Row(int y, int x) const { return reinterpret_cast<uint32_t*>(bits + y * stride) + x; }
};

RowsOf ReadRows(const QImage& image) {
    // constBits does not detach, so several bands may call this on one shared image without a copy
    // being made. The cast only fits the struct: rows obtained here are for reading.
    return {const_cast<uchar*>(image.constBits()), image.bytesPerLine()};
}

// The rows first..end-1 of the target that `step` covers.
void LayRows(const CombineStep& step, RowsOf src, RowsOf dst, int first, int end) {
    // For example 0x120 splits into operation 1 (OR), target modifier 2 (zero) and source modifier
    // 0, which amounts to a plain copy.
    const int op = (step.flags >> 8) & 0xF;
    const Modifier sm = ModifierOf(step.flags & 0xF);
    const Modifier dm = ModifierOf((step.flags >> 4) & 0xF);
    // Keeps to the rows shared by band and step: a band of 100 to 199 and a step at dy = 150 with
    // h = 100 give 150 to 199. A step outside the band runs no iteration.
    for (int y = std::max(first, step.dy); y < std::min(end, step.dy + step.h); ++y) {
        uint32_t* d = dst.Row(y, step.dx);
        const uint32_t* s = src.Row(step.sy + y - step.dy, step.sx);
        switch (op) {
        case 0:
            CombineRow<0>(d, s, step.w, sm, dm);
            break;
        case 1:
            CombineRow<1>(d, s, step.w, sm, dm);
            break;
        case 2:
            CombineRow<2>(d, s, step.w, sm, dm);
            break;
        // Only operation 3 arrives here, as Place refuses higher ones.
        default:
            CombineRow<3>(d, s, step.w, sm, dm);
            break;
        }
    }
}

// Flags are compared whole, so a modifier on either step rules the pair out. The source positions
// may differ, since each source is read from its own sx and sy.
bool LaysMaskThenMain(const CombineStep& mask, const CombineStep& main) {
    return mask.flags == kCombineAnd && main.flags == kCombineXor && mask.dx == main.dx &&
           mask.dy == main.dy && mask.w == main.w && mask.h == main.h;
}

// Relies on LaysMaskThenMain having matched the rectangles: the mask's position and size stand for
// both steps.
void LayMaskAndMainRows(const CombineStep& mask, const CombineStep& main, RowsOf dst, int first, int end) {
    const RowsOf m = ReadRows(mask.source), s = ReadRows(main.source);
    for (int y = std::max(first, mask.dy); y < std::min(end, mask.dy + mask.h); ++y) {
        LayMaskAndMainRow(dst.Row(y, mask.dx), m.Row(mask.sy + y - mask.dy, mask.sx),
                          s.Row(main.sy + y - main.dy, main.sx), mask.w);
    }
}

// Whole pixels, halves to even; values far outside any picture are held where they cannot overflow.
long long RoundCoordinate(double v) {
    return RoundHalfEven(std::clamp(v, -1e9, 1e9));
}

// Checks a combine and clips it into `step`; an empty `step` lays nothing.
ImagingError Place(const Picture& target, double dstLeft, double dstTop, double dstWidth, double dstHeight,
                   const Picture& source, double srcLeft, double srcTop, int flags, CombineStep& step) {
    if (target.IsNull() || source.IsNull()) {
        return kImagingNoBitmap;
    }
    const int op = (flags >> 8) & 0xF;
    // The second test refuses bits above the three nibbles, and with them negative flags.
    if (op > 3 || (flags & ~0xFFF) != 0) {
        return kImagingBadParameter;
    }
    long long dx = RoundCoordinate(dstLeft), dy = RoundCoordinate(dstTop);
    long long w = RoundCoordinate(dstWidth), h = RoundCoordinate(dstHeight);
    long long sx = RoundCoordinate(srcLeft), sy = RoundCoordinate(srcTop);

    // Clip the left and top edges of both rectangles, moving the other along.
    const long long cutX = std::max({0LL, -dx, -sx});
    const long long cutY = std::max({0LL, -dy, -sy});
    // With dx = -3, sx = 2 and w = 10 the cut is 3, leaving dx = 0, sx = 5 and w = 7, so the same
    // source pixels still meet the same target pixels.
    dx += cutX, sx += cutX, w -= cutX;
    dy += cutY, sy += cutY, h -= cutY;
    // Comes after the left and top cuts because the room left on the right and below is measured
    // from the moved positions.
    w = std::min({w, target.Width() - dx, source.Width() - sx});
    h = std::min({h, target.Height() - dy, source.Height() - sy});
    // Both sizes are zeroed together, which lets the callers test w alone.
    if (w <= 0 || h <= 0) {
        w = h = 0;
    }
    // The casts cannot overflow: even in an empty step a position reaches at most 2e9, 1e9 from
    // rounding plus a cut of 1e9.
    step.dx = static_cast<int>(dx), step.dy = static_cast<int>(dy);
    step.sx = static_cast<int>(sx), step.sy = static_cast<int>(sy);
    step.w = static_cast<int>(w), step.h = static_cast<int>(h);
    step.flags = flags;
    return kImagingOk;
}

} // namespace

ImagingError Combine(Picture& target, double dstLeft, double dstTop, double dstWidth, double dstHeight,
                     const Picture& source, double srcLeft, double srcTop, int flags) {
    CombineStep step;
    // Place's result is tested as a truth value, which needs kImagingOk to be zero.
    if (const auto error =
            Place(target, dstLeft, dstTop, dstWidth, dstHeight, source, srcLeft, srcTop, flags, step)) {
        return error;
    }
    // Nothing overlaps, so the target is left before bits() could make it copy shared pixels.
    if (step.w == 0) {
        return kImagingOk;
    }
    // The target first: when it shares its pixels with the source, only the target takes a copy.
    const RowsOf dst{target.pixels().bits(), target.pixels().bytesPerLine()};
    LayRows(step, ReadRows(source.pixels()), dst, step.dy, step.dy + step.h);
    target.KeepDepthHonest(source.IsGray());
    return kImagingOk;
}

ImagingError CombineBatch::Add(double dstLeft, double dstTop, double dstWidth, double dstHeight,
                               const Picture& source, double srcLeft, double srcTop, int flags) {
    CombineStep step;
    if (const auto error =
            Place(target_, dstLeft, dstTop, dstWidth, dstHeight, source, srcLeft, srcTop, flags, step)) {
        return error;
    }
    if (step.w == 0) {
        return kImagingOk;
    }
    // QImage shares its pixels by reference count, so this is cheap and keeps them alive until Lay
    // even if the source picture goes away first.
    step.source = source.pixels();
    steps_.push_back(std::move(step));
    // Done now rather than in Lay, because a step keeps only the image and not the picture that
    // answers IsGray.
    target_.KeepDepthHonest(source.IsGray());
    return kImagingOk;
}

void CombineBatch::Lay() {
    if (steps_.empty()) {
        return;
    }
    QImage& image = target_.pixels();
    const RowsOf dst{image.bits(), image.bytesPerLine()}; // detached once, before the bands share it
    int64_t pixels = 0;
    for (const CombineStep& step : steps_) {
        pixels += int64_t{step.w} * step.h;
    }
    // The third argument is the average number of pixels laid per target row, plus one so that it
    // is never zero: two steps of 100 x 50 on 200 rows give 51. The height cannot be zero here,
    // since a stored step covers at least one target row.
    ForEachBand(threads_, image.height(), pixels / image.height() + 1, [&](int first, int end) {
        for (size_t i = 0; i < steps_.size(); ++i) {
            if (i + 1 < steps_.size() && LaysMaskThenMain(steps_[i], steps_[i + 1])) {
                LayMaskAndMainRows(steps_[i], steps_[i + 1], dst, first, end);
                // The XOR step has just been laid with its mask; laying it again would undo it.
                ++i;
            } else {
                LayRows(steps_[i], ReadRows(steps_[i].source), dst, first, end);
            }
        }
    });
    // The bands read steps_ by reference, so it may be emptied only once they have all finished.
    // This also releases the held sources and makes a second Lay do nothing.
    steps_.clear();
}

} // namespace platform
