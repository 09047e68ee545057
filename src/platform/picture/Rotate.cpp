#include "platform/picture/Rotate.h"

#include "platform/picture/ImagingError.h"
#include "platform/picture/PixelBuffers.h"
#include "platform/picture/PixelRows.h"
#include "platform/picture/Simd.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace platform {

namespace {

constexpr int kQuarter = 9000;
constexpr int kFullTurn = 36000;

// Exact quarter turns (1, 2 or 3 times 90 degrees clockwise). Output row `oy` reads the source
// along a line: pixel `ox` comes from `start(oy) + ox * step`. Half turns read rows backwards;
// quarter turns read columns, so they go in square tiles that keep the source lines of one tile
// in the cache while its output rows are written.
QImage TurnQuarters(const QImage& src, int quarters, Threads threads) {
    const int w = src.width(), h = src.height();
    const bool swap = quarters != 2;
    QImage dst = NewPixels(swap ? h : w, swap ? w : h);
    if (dst.isNull()) {
        return dst;
    }
    const qsizetype stride = src.bytesPerLine() / 4;
    const auto* in = reinterpret_cast<const uint32_t*>(src.constBits());
    const int outW = dst.width(), outH = dst.height();
    const PixelRowsOut rows(dst);
    auto start = [&](int oy) {
        return quarters == 1 ? in + (h - 1) * stride + oy
                             : (quarters == 2 ? in + (h - 1 - oy) * stride + (w - 1) : in + (w - 1 - oy));
    };
    if (quarters == 2) {
        ForEachBand(threads, outH, outW, [&](int first, int end) {
            for (int oy = first; oy < end; ++oy) {
                std::reverse_copy(start(oy) - (w - 1), start(oy) + 1, rows.Row(oy));
            }
        });
        return dst;
    }
    const qsizetype step = quarters == 1 ? -stride : stride;
    constexpr int kTile = 64;
    ForEachBand(threads, (outH + kTile - 1) / kTile, int64_t{outW} * kTile, [&](int firstTile, int endTile) {
        for (int ty = firstTile * kTile; ty < std::min(endTile * kTile, outH); ty += kTile) {
            const int yEnd = std::min(ty + kTile, outH);
            for (int tx = 0; tx < outW; tx += kTile) {
                const int xEnd = std::min(tx + kTile, outW);
                for (int oy = ty; oy < yEnd; ++oy) {
                    const uint32_t* from = start(oy) + tx * step;
                    uint32_t* out = rows.Row(oy);
                    for (int ox = tx; ox < xEnd; ++ox, from += step) {
                        out[ox] = *from;
                    }
                }
            }
        }
    });
    return dst;
}

// Blends two packed pixels, weight f/256 on b.
inline uint32_t Lerp(uint32_t a, uint32_t b, uint32_t f) {
    const uint32_t g = 256 - f;
    const uint32_t rb = (((a & 0x00FF00FFu) * g + (b & 0x00FF00FFu) * f) >> 8) & 0x00FF00FFu;
    const uint32_t ag = ((((a >> 8) & 0x00FF00FFu) * g + ((b >> 8) & 0x00FF00FFu) * f)) & 0xFF00FF00u;
    return rb | ag;
}

// The blend of the 2 x 2 pixels from p: across by fu/256, then down by fv/256.
// Each channel as a 16-bit pair multiplied and added in one step (pmaddwd): the same sums as Lerp's.
inline simde__m128i LerpPairs(simde__m128i pairs, uint32_t f) {
    const simde__m128i weights = simde_mm_set1_epi32(static_cast<int>((256 - f) | (f << 16)));
    return simde_mm_srli_epi32(simde_mm_madd_epi16(pairs, weights), 8);
}
inline simde__m128i ChannelPairs(simde__m128i twoPixels16) { // a0 a1 b0 b1 ... from a0 b0 .. a1 b1 ..
    return simde_mm_unpacklo_epi16(twoPixels16, simde_mm_srli_si128(twoPixels16, 8));
}
inline uint32_t Bilinear(const uint32_t* p, qsizetype stride, uint32_t fu, uint32_t fv) {
    const simde__m128i zero = simde_mm_setzero_si128();
    const simde__m128i top =
        simde_mm_unpacklo_epi8(simde_mm_loadl_epi64(reinterpret_cast<const simde__m128i*>(p)), zero);
    const simde__m128i bottom =
        simde_mm_unpacklo_epi8(simde_mm_loadl_epi64(reinterpret_cast<const simde__m128i*>(p + stride)), zero);
    const simde__m128i rows =
        simde_mm_packs_epi32(LerpPairs(ChannelPairs(top), fu), LerpPairs(ChannelPairs(bottom), fu));
    const simde__m128i v = LerpPairs(ChannelPairs(rows), fv);
    return static_cast<uint32_t>(
        simde_mm_cvtsi128_si32(simde_mm_packus_epi16(simde_mm_packs_epi32(v, v), zero)));
}
// Lerp's sums per 16-bit channel: a * (256 - f) + b * f stays below 2^16, so 16-bit products are exact.
inline simde__m128i LerpChannels(simde__m128i a, simde__m128i b, simde__m128i f) {
    const simde__m128i g = simde_mm_sub_epi16(simde_mm_set1_epi16(256), f);
    return simde_mm_srli_epi16(simde_mm_add_epi16(simde_mm_mullo_epi16(a, g), simde_mm_mullo_epi16(b, f)), 8);
}
// Two output pixels at once, from the 2 x 2 pixels at p and at q: the same values as Bilinear.
inline void BilinearTwo(const uint32_t* p, const uint32_t* q, qsizetype stride, uint32_t pf, uint32_t qf,
                        uint32_t* out) {
    const simde__m128i zero = simde_mm_setzero_si128();
    auto pair = [](const uint32_t* a) {
        return simde_mm_loadl_epi64(reinterpret_cast<const simde__m128i*>(a));
    };
    const simde__m128i top = simde_mm_unpacklo_epi32(pair(p), pair(q)); // p0 q0 p1 q1
    const simde__m128i bottom = simde_mm_unpacklo_epi32(pair(p + stride), pair(q + stride));
    // pf and qf hold fu in their low half and fv in their high half; each goes to its pixel's four channels.
    const simde__m128i f =
        simde_mm_unpacklo_epi16(simde_mm_cvtsi32_si128(static_cast<int>(pf)),
                                simde_mm_cvtsi32_si128(static_cast<int>(qf))); // fu_p fu_q fv_p fv_q
    const simde__m128i both = simde_mm_unpacklo_epi16(f, f);
    const simde__m128i fu = simde_mm_shuffle_epi32(both, SIMDE_MM_SHUFFLE(1, 1, 0, 0));
    const simde__m128i fv = simde_mm_shuffle_epi32(both, SIMDE_MM_SHUFFLE(3, 3, 2, 2));
    const simde__m128i t =
        LerpChannels(simde_mm_unpacklo_epi8(top, zero), simde_mm_unpackhi_epi8(top, zero), fu);
    const simde__m128i b =
        LerpChannels(simde_mm_unpacklo_epi8(bottom, zero), simde_mm_unpackhi_epi8(bottom, zero), fu);
    const simde__m128i v = LerpChannels(t, b, fv);
    simde_mm_storel_epi64(reinterpret_cast<simde__m128i*>(out), simde_mm_packus_epi16(v, v));
}

inline int64_t FloorDiv(int64_t a, int64_t b) { // b > 0
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// Source coordinates in fixed point, 16 bits after the point.
constexpr int kShift = 16;

// `count` output pixels whose 2 x 2 source pixels all lie inside the source, from the point (u, v)
// stepping by (stepU, stepV). Everything it reads comes as a value, so the stores cannot make the
// compiler read it again.
void InsideRun(const uint32_t* in, qsizetype stride, int64_t u, int64_t v, int64_t stepU, int64_t stepV,
               uint32_t* out, int count) {
    auto source = [&](int64_t su, int64_t sv) { return in + (sv >> kShift) * stride + (su >> kShift); };
    auto weight = [](int64_t s) { return static_cast<uint32_t>((s >> 8) & 0xFF); };
    int x = 0;
    for (; x + 1 < count; x += 2, u += 2 * stepU, v += 2 * stepV) {
        BilinearTwo(source(u, v), source(u + stepU, v + stepV), stride, weight(u) | weight(v) << 16,
                    weight(u + stepU) | weight(v + stepV) << 16, out + x);
    }
    for (; x < count; ++x, u += stepU, v += stepV) {
        out[x] = Bilinear(source(u, v), stride, weight(u), weight(v));
    }
}

// A run of output columns [begin, end).
struct Run {
    int begin = 0, end = 0;
    bool Empty() const { return begin >= end; }
};

// The columns x in [0, n) whose fixed-point coordinate `start + x * step` lies in [lo, hi).
Run ColumnsInside(int64_t start, int64_t step, int64_t lo, int64_t hi, int n) {
    int64_t first = 0, end = n;
    if (step > 0) {
        first = -FloorDiv(start - lo, step); // smallest x with start + x * step >= lo
        end = FloorDiv(hi - 1 - start, step) + 1;
    } else if (step < 0) {
        first = FloorDiv(start - hi, -step) + 1;
        end = FloorDiv(start - lo, -step) + 1;
    } else if (start < lo || start >= hi) {
        end = 0;
    }
    first = std::clamp<int64_t>(first, 0, n);
    end = std::clamp<int64_t>(end, first, n);
    return {static_cast<int>(first), static_cast<int>(end)};
}

Run Intersect(Run a, Run b) {
    const Run r{std::max(a.begin, b.begin), std::min(a.end, b.end)};
    return r.Empty() ? Run{} : r;
}

// Where one output row meets the source: its first pixel's source point (16.16 fixed point) and
// its runs of pixels that touch the source and that lie wholly inside it.
struct RowPlan {
    int64_t u0, v0;
    Run touching, inside;
};

// Bilinear turn by any angle into a width x height picture, both centres on each other. Source
// coordinates are stepped along each row. Each row splits into runs: pixels whose four neighbours
// all lie inside the source (no tests), pixels touching the edge (tested one by one), and pixels
// wholly outside (the fill). The output goes in vertical strips, so the slanted source lines of
// neighbouring rows stay in the caches.
QImage TurnBilinear(const QImage& src, double radians, int width, int height, uint32_t fill,
                    Threads threads) {
    QImage dst = NewPixels(width, height);
    if (dst.isNull()) {
        return dst;
    }
    const int w = src.width(), h = src.height();
    const double c = std::cos(radians), s = std::sin(radians);
    constexpr double kOne = 1 << kShift;
    constexpr int64_t kPixel = int64_t{1} << kShift;
    const auto stepU = static_cast<int64_t>(std::llround(c * kOne));
    const auto stepV = static_cast<int64_t>(std::llround(-s * kOne));
    std::vector<RowPlan> plans(height);
    for (int y = 0; y < height; ++y) {
        const double dx = 0.5 - width / 2.0, dy = y + 0.5 - height / 2.0;
        RowPlan& plan = plans[y];
        plan.u0 = std::llround((c * dx + s * dy + w / 2.0 - 0.5) * kOne);
        plan.v0 = std::llround((-s * dx + c * dy + h / 2.0 - 0.5) * kOne);
        plan.touching = Intersect(ColumnsInside(plan.u0, stepU, -kPixel, w * kPixel, width),
                                  ColumnsInside(plan.v0, stepV, -kPixel, h * kPixel, width));
        const Run inside = Intersect(ColumnsInside(plan.u0, stepU, 0, (w - 1) * kPixel, width),
                                     ColumnsInside(plan.v0, stepV, 0, (h - 1) * kPixel, width));
        plan.inside = inside.Empty() ? Run{plan.touching.end, plan.touching.end} : inside;
    }
    const qsizetype srcStride = src.bytesPerLine() / 4;
    const auto* in = reinterpret_cast<const uint32_t*>(src.constBits());
    auto at = [&](int64_t x, int64_t y) {
        return (x < 0 || y < 0 || x >= w || y >= h) ? fill : in[y * srcStride + x];
    };
    const PixelRowsOut rows(dst);
    constexpr int kStrip = 64;
    // A pixel blends four and costs about as much as touching eight.
    ForEachBand(threads, height, int64_t{width} * 8, [&](int first, int last) {
        for (int x0 = 0; x0 < width; x0 += kStrip) {
            const int x1 = std::min(width, x0 + kStrip);
            auto clip = [&](int x) { return std::clamp(x, x0, x1); };
            for (int y = first; y < last; ++y) {
                const RowPlan& plan = plans[y];
                uint32_t* out = rows.Row(y);
                auto edge = [&](int from, int to) {
                    int64_t u = plan.u0 + from * stepU, v = plan.v0 + from * stepV;
                    for (int x = from; x < to; ++x, u += stepU, v += stepV) {
                        const int64_t iu = u >> kShift, iv = v >> kShift;
                        const auto fu = static_cast<uint32_t>((u >> 8) & 0xFF),
                                   fv = static_cast<uint32_t>((v >> 8) & 0xFF);
                        out[x] = Lerp(Lerp(at(iu, iv), at(iu + 1, iv), fu),
                                      Lerp(at(iu, iv + 1), at(iu + 1, iv + 1), fu), fv);
                    }
                };
                std::fill(out + x0, out + clip(plan.touching.begin), fill);
                edge(clip(plan.touching.begin), clip(plan.inside.begin));
                const int begin = clip(plan.inside.begin), end = clip(plan.inside.end);
                InsideRun(in, srcStride, plan.u0 + begin * stepU, plan.v0 + begin * stepV, stepU, stepV,
                          out + begin, end - begin);
                edge(clip(plan.inside.end), clip(plan.touching.end));
                std::fill(out + clip(plan.touching.end), out + x1, fill);
            }
        }
    });
    return dst;
}

// The turned picture centred on a canvas of the original size, the rest in the fill colour.
QImage CentreOnCanvas(const QImage& turned, int width, int height, uint32_t fill) {
    QImage canvas = NewPixels(width, height);
    if (canvas.isNull()) {
        return canvas;
    }
    canvas.fill(fill);
    const int ox = static_cast<int>(std::floor((width - turned.width()) / 2.0));
    const int oy = static_cast<int>(std::floor((height - turned.height()) / 2.0));
    for (int y = std::max(0, oy); y < std::min(height, oy + turned.height()); ++y) {
        const int x0 = std::max(0, ox), x1 = std::min(width, ox + turned.width());
        std::copy_n(reinterpret_cast<const uint32_t*>(turned.constScanLine(y - oy)) + (x0 - ox), x1 - x0,
                    reinterpret_cast<uint32_t*>(canvas.scanLine(y)) + x0);
    }
    return canvas;
}

} // namespace

ImagingError Rotate(Picture& picture, int angle, bool resize, QRgb fill, Threads threads) {
    if (picture.IsNull()) {
        return kImagingNoBitmap;
    }
    const int turn = ((angle % kFullTurn) + kFullTurn) % kFullTurn;
    if (turn == 0) {
        return kImagingOk;
    }
    const uint32_t fillPixel = fill | 0xFF000000u;
    const QImage& src = picture.pixels();
    const int w = src.width(), h = src.height();
    QImage result;
    bool uncovered = true;
    if (turn % kQuarter == 0) {
        result = TurnQuarters(src, turn / kQuarter, threads);
        uncovered = false;
        if (!resize && !result.isNull() && result.size() != src.size()) {
            result = CentreOnCanvas(result, w, h, fillPixel);
            uncovered = true;
        }
    } else {
        const double radians = turn / 100.0 * std::numbers::pi / 180.0;
        int width = w, height = h;
        if (resize) {
            const double c = std::abs(std::cos(radians)), s = std::abs(std::sin(radians));
            width = std::max(1, static_cast<int>(std::ceil(w * c + h * s - 1e-6)));
            height = std::max(1, static_cast<int>(std::ceil(w * s + h * c - 1e-6)));
            if (const ImagingError error = ValidatePictureSize(width, height)) {
                return error;
            }
        }
        result = TurnBilinear(src, radians, width, height, fillPixel, threads);
    }
    if (result.isNull()) {
        return kImagingOutOfMemory;
    }
    picture.ReplacePixels(std::move(result));
    if (turn % kQuarter != 0) {
        picture.KeepDepthHonest(IsGrayRgb(fill)); // blending makes colours between the old ones
    } else if (uncovered) {
        picture.NoteColourAdded(fill);
    }
    return kImagingOk;
}

} // namespace platform
