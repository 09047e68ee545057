/*
 * Changes a picture's colours in place, one operation per function. Each checks the picture and
 * its parameters first, so an error returns before a pixel is touched. Operations that treat the
 * channels alike and apart build a 256-entry table for MapChannels; those that need the whole
 * colour pass a function to MapColors or MapRows. The two grey conversions go through MakeGrey and
 * then set the depth and palette to match the new pixels.
 */
#include "platform/picture/ColorOps.h"

#include "platform/picture/GreyPixels.h"
#include "platform/picture/HueTurn.h"
#include "platform/picture/ImagingError.h"
#include "platform/picture/PixelMap.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

template <class F> ChannelTable MakeTable(F f) {
    ChannelTable table{};
    for (int i = 0; i < 256; ++i) {
        // Halves round away from zero and the clamp comes last, so f may return values outside
        // 0..255.
        table[i] = ClampByte(static_cast<int>(std::lround(f(i))));
    }
    return table;
}

// One gamma correction repeated `times` times, as one table.
ChannelTable GammaTimesTable(int gamma, int times) {
    const double exponent = 100.0 / gamma;
    const ChannelTable once = MakeTable([exponent](int v) { return 255.0 * std::pow(v / 255.0, exponent); });
    ChannelTable table{};
    for (int v = 0; v < 256; ++v) {
        int mapped = v;
        for (int i = 0; i < times; ++i) {
            // Chaining the rounded table gives the same bytes as separate passes, which one
            // combined exponent might not. With gamma 200 applied twice, 64 becomes 128 and then
            // 181; zero times leaves the identity table.
            mapped = once[mapped];
        }
        table[v] = static_cast<uint8_t>(mapped);
    }
    return table;
}

} // namespace

ImagingError Intensity(Picture& picture, int change, Threads threads) {
    if (const ImagingError error = CheckOperation(picture, InRange(change, -1000, 1000))) {
        return error;
    }
    const double k = change / 1000.0;
    // Darkening scales towards 0 and brightening covers the fraction k of the way to 255, so
    // neither clips: at 500, 100 becomes 177.5, stored as 178.
    MapChannels(picture, MakeTable([k](int v) { return k < 0 ? v * (1.0 + k) : v + (255 - v) * k; }),
                threads);
    return kImagingOk;
}

ImagingError Contrast(Picture& picture, int change, Threads threads) {
    if (const ImagingError error = CheckOperation(picture, InRange(change, -1000, 1000))) {
        return error;
    }
    // Lowering scales towards grey; raising steepens until the middle becomes a threshold.
    const double gain =
        change <= 0 ? 1.0 + change / 1000.0 : (change == 1000 ? 1e6 : 1000.0 / (1000 - change));
    // The pivot lies between two byte values, so at change 1000 a 127 falls to 0 and a 128 rises
    // to 255. That change has its own gain because the formula would divide by zero. At -1000
    // every value becomes 128.
    MapChannels(picture, MakeTable([gain](int v) { return 127.5 + (v - 127.5) * gain; }), threads);
    return kImagingOk;
}

ImagingError GammaCorrect(Picture& picture, int gamma, Threads threads) {
    return GammaCorrectTimes(picture, gamma, 1, threads);
}

ImagingError GammaCorrectTimes(Picture& picture, int gamma, int times, Threads threads) {
    if (picture.IsNull()) {
        return kImagingNoBitmap;
    }
    // A gamma of zero would divide by zero in the exponent.
    if (gamma <= 0 || times < 0) {
        return kImagingBadParameter;
    }
    MapChannels(picture, GammaTimesTable(gamma, times), threads);
    return kImagingOk;
}

ImagingError Saturation(Picture& picture, int change, Threads threads) {
    if (const ImagingError error = CheckOperation(picture, InRange(change, -1000, 1000))) {
        return error;
    }
    const int gain = 1024 + change * 1024 / 1000; // 10-bit fixed point
    MapColors(
        picture,
        [gain](uint32_t c) {
            const int y = Luma(c);
            // Moves each channel away from or towards the luma: with luma 100 and gain 1536
            // (change 500), 150 becomes 100 + 75 = 175. The shift rounds negative differences
            // down.
            auto channel = [&](int v) { return uint32_t{ClampByte(y + (((v - y) * gain) >> 10))}; };
            return (channel((c >> 16) & 0xFF) << 16) | (channel((c >> 8) & 0xFF) << 8) | channel(c & 0xFF);
        },
        threads);
    return kImagingOk;
}

ImagingError Hue(Picture& picture, int degrees, Threads threads) {
    if (picture.IsNull()) {
        return kImagingNoBitmap;
    }
    if (degrees % 360 == 0) {
        return kImagingOk;
    }
    // The remainder keeps the sign of degrees, so a turn is added and reduced again: -390 gives
    // -30, then 330. Whole turns have already returned, which leaves 1..359.
    const int turn = (degrees % 360 + 360) % 360;
    MapRows(
        picture, [turn](uint32_t* pixels, int count) { TurnHues(pixels, count, turn); }, threads);
    return kImagingOk;
}

ImagingError Invert(Picture& picture, Threads threads) {
    if (picture.IsNull()) {
        return kImagingNoBitmap;
    }
    MapColors(
        picture, [](uint32_t c) { return c ^ 0x00FFFFFFu; }, threads);
    return kImagingOk;
}

ImagingError Grayscale(Picture& picture, int bits, Threads threads) {
    if (picture.IsNull()) {
        return kImagingNoBitmap;
    }
    if (bits != 8) {
        return kImagingBadBits;
    }
    MakeGrey(picture.pixels(), nullptr, threads);
    picture.SetBits(8);
    picture.SetPalette(GrayPalette());
    return kImagingOk;
}

ImagingError GrayscaleGammaTimes(Picture& picture, int gamma, int times, Threads threads) {
    if (picture.IsNull()) {
        return kImagingNoBitmap;
    }
    if (gamma <= 0 || times < 0) {
        return kImagingBadParameter;
    }
    const ChannelTable table = GammaTimesTable(gamma, times);
    MakeGrey(picture.pixels(), &table, threads);
    QVector<QRgb> palette = GrayPalette();
    for (QRgb& entry : palette) {
        // The palette goes through the same table as the pixels, so both hold the same greys. The
        // low byte is taken as the grey level, and the multiplication copies the result into all
        // three channels.
        entry = 0xFF000000u | uint32_t{table[entry & 0xFF]} * 0x010101u;
    }
    picture.SetBits(8);
    picture.SetPalette(std::move(palette));
    return kImagingOk;
}

ImagingError Posterize(Picture& picture, int levels, Threads threads) {
    if (const ImagingError error = CheckOperation(picture, InRange(levels, 1, 64))) {
        return error;
    }
    // At least one step is needed, as the table divides by it. Four levels give 3 steps: 100 maps
    // to step 1, which is 85, and 200 to step 2, which is 170.
    const int steps = std::max(levels, 2) - 1;
    MapChannels(picture, MakeTable([steps](int v) { return std::round(v * steps / 255.0) * 255.0 / steps; }),
                threads);
    return kImagingOk;
}

} // namespace platform
