// The halftone screen: a pixel is inked where its darkness exceeds a dot function that rises from
// the centre of each screen cell.
#include "platform/picture/Filters.h"
#include "platform/picture/GreyPixels.h"
#include "platform/picture/ImagingError.h"
#include "platform/picture/PixelRows.h"
#include "platform/picture/Simd.h"

#include <array>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

// Pixels between fresh starts of the turning unit vectors below, so rounding cannot build up.
constexpr int kRun = 256;

// The screen's two angles at a pixel centre (px, py) are u = px c + py s and v = -px s + py c. The
// dot function is 0.002 + 0.996 (cos u + cos v + 2) / 4, kept inside 0..1 so full black and full
// white stay solid.
struct Screen {
    double c, s;

    double ExactSpot(double px, double py) const {
        const double u = px * c + py * s, v = -px * s + py * c;
        return 0.002 + 0.996 * (std::cos(u) + std::cos(v) + 2.0) / 4.0;
    }
};

// A unit vector turned by a fixed angle: cos and sin of one step and of four.
struct Turn {
    double c1, s1, c4, s4;

    explicit Turn(double step)
        : c1(std::cos(step)), s1(std::sin(step)), c4(std::cos(4 * step)), s4(std::sin(4 * step)) {}
};

// cos u + cos v for `count` pixels of a row from the angles u, v at the first one. Along a row both
// angles grow by a constant step, so their cosines follow by turning unit vectors, four pixels side
// by side in two pairs of lanes; the sums are within about 1e-12 of the exact ones.
void CosineSums(double u, double v, const Turn& du, const Turn& dv, int count, double* sums) {
    std::array<double, 4> cu{}, su{}, cv{}, sv{};
    cu[0] = std::cos(u), su[0] = std::sin(u), cv[0] = std::cos(v), sv[0] = std::sin(v);
    for (int k = 1; k < 4; ++k) {
        cu[k] = cu[k - 1] * du.c1 - su[k - 1] * du.s1, su[k] = su[k - 1] * du.c1 + cu[k - 1] * du.s1;
        cv[k] = cv[k - 1] * dv.c1 - sv[k - 1] * dv.s1, sv[k] = sv[k - 1] * dv.c1 + cv[k - 1] * dv.s1;
    }
    simde__m128d uc[2] = {simde_mm_loadu_pd(&cu[0]), simde_mm_loadu_pd(&cu[2])},
                 us[2] = {simde_mm_loadu_pd(&su[0]), simde_mm_loadu_pd(&su[2])};
    simde__m128d vc[2] = {simde_mm_loadu_pd(&cv[0]), simde_mm_loadu_pd(&cv[2])},
                 vs[2] = {simde_mm_loadu_pd(&sv[0]), simde_mm_loadu_pd(&sv[2])};
    const simde__m128d uc4 = simde_mm_set1_pd(du.c4), us4 = simde_mm_set1_pd(du.s4);
    const simde__m128d vc4 = simde_mm_set1_pd(dv.c4), vs4 = simde_mm_set1_pd(dv.s4);
    auto turn = [](simde__m128d& c, simde__m128d& s, simde__m128d c4, simde__m128d s4) {
        const simde__m128d next = simde_mm_sub_pd(simde_mm_mul_pd(c, c4), simde_mm_mul_pd(s, s4));
        s = simde_mm_add_pd(simde_mm_mul_pd(s, c4), simde_mm_mul_pd(c, s4));
        c = next;
    };
    for (int i = 0; i < count; i += 4) {
        for (int h = 0; h < 2; ++h) {
            simde_mm_storeu_pd(sums + i + 2 * h, simde_mm_add_pd(uc[h], vc[h]));
            turn(uc[h], us[h], uc4, us4);
            turn(vc[h], vs[h], vc4, vs4);
        }
    }
}

} // namespace

ImagingError Halftone(Picture& picture, HalftoneKind kind, int angle, Threads threads) {
    if (picture.IsNull()) {
        return kImagingNoBitmap;
    }
    if (kind != kHalftonePrint && kind != kHalftoneView) {
        return kImagingBadParameter;
    }
    const double cell = kind == kHalftonePrint ? 8.0 : 6.0;
    const double a = angle / 100.0 * std::numbers::pi / 180.0;
    const Screen screen{std::cos(a) * 2 * std::numbers::pi / cell, std::sin(a) * 2 * std::numbers::pi / cell};
    const Turn du(screen.c), dv(-screen.s); // one pixel along
    // A pixel of luma l is inked where its ink 1 - l / 255 exceeds the dot function, that is where
    // cos u + cos v lies below a bound of l. Sums within kMargin of the bound are decided by the
    // exact dot function, so the estimate's rounding never changes a pixel.
    constexpr double kMargin = 1e-9;
    constexpr uint32_t kColours[2] = {0xFFFFFFFFu, 0xFF000000u}; // white, inked
    std::array<double, 256> ink{}, below{}, above{};
    for (int l = 0; l < 256; ++l) {
        ink[l] = 1.0 - l / 255.0;
        const double bound = (ink[l] - 0.002) * 4.0 / 0.996 - 2.0;
        below[l] = bound - kMargin, above[l] = bound + kMargin;
    }
    QImage& image = picture.pixels();
    const PixelRowsOut rows(image);
    const int width = image.width();
    ForEachBand(threads, image.height(), int64_t{width} * 4, [&](int first, int end) {
        std::array<double, kRun> sums{};
        std::array<uint8_t, kRun> lumas{};
        for (int y = first; y < end; ++y) {
            uint32_t* row = rows.Row(y);
            const double py = y + 0.5;
            for (int x0 = 0; x0 < width; x0 += kRun) {
                const int count = std::min(kRun, width - x0);
                const double px0 = x0 + 0.5;
                CosineSums(px0 * screen.c + py * screen.s, -px0 * screen.s + py * screen.c, du, dv, count,
                           sums.data());
                Lumas(row + x0, lumas.data(), count);
                // Two pixels at a time without a branch on the outcome, which follows no pattern a
                // processor could predict; bit k of `dark` is set when pixel i + k is inked.
                for (int i = 0; i < count; i += 2) {
                    const int l0 = lumas[i], l1 = lumas[i + 1];
                    const simde__m128d sum = simde_mm_loadu_pd(&sums[i]);
                    int dark =
                        simde_mm_movemask_pd(simde_mm_cmplt_pd(sum, simde_mm_set_pd(below[l1], below[l0])));
                    const int light =
                        simde_mm_movemask_pd(simde_mm_cmpgt_pd(sum, simde_mm_set_pd(above[l1], above[l0])));
                    if ((dark | light) != 3) [[unlikely]] {
                        for (int k = 0; k < 2; ++k) {
                            if (((dark | light) >> k & 1) == 0 &&
                                ink[lumas[i + k]] > screen.ExactSpot(x0 + i + k + 0.5, py)) {
                                dark |= 1 << k;
                            }
                        }
                    }
                    row[x0 + i] = kColours[dark & 1];
                    if (i + 1 < count) {
                        row[x0 + i + 1] = kColours[dark >> 1];
                    }
                }
            }
        }
    });
    picture.SetBits(1);
    picture.SetPalette({0xFF000000u, 0xFFFFFFFFu});
    return kImagingOk;
}

} // namespace platform
