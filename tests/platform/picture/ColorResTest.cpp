/*
 * Checks the change of a picture's colour depth: which palette results, which entry a pixel takes,
 * and which requests are refused. The helpers measure a result from outside, by its mean
 * luminance, by whether its pixels occur in its palette, and by squared colour distance. With
 * dithering the tests judge averages and palette membership, because single pixels may stray from
 * their nearest colour. Without it they demand the nearest entry, found by trying the whole
 * palette or by a Python script where the tools are installed.
 */
#include "platform/picture/ColorRes.h"
#include "PictureFixtures.h"
#include "platform/picture/ImagingError.h"
#include "platform/picture/Palettes.h"
#include "support/IndependentTools.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::test;

namespace {

// The picture must have at least one pixel, as the sum is divided by their number.
double MeanLum(const Picture& p) {
    double sum = 0;
    for (int y = 0; y < p.Height(); ++y) {
        for (int x = 0; x < p.Width(); ++x) {
            sum += Lum(At(p, x, y));
        }
    }
    return sum / (p.Width() * p.Height());
}

bool OnlyPaletteColours(const Picture& p) {
    for (int y = 0; y < p.Height(); ++y) {
        for (int x = 0; x < p.Width(); ++x) {
            // The comparison covers the alpha byte as well, so the pixel is read from the image
            // itself and not through At, which leaves alpha out.
            if (!p.palette().contains(p.pixels().pixel(x, y))) {
                return false;
            }
        }
    }
    return true;
}

// Leaving out the square root keeps the order of distances and stays in whole numbers. The largest
// result, black against white, is 3 * 255 * 255 = 195075, which fits easily in an int. Alpha plays
// no part.
int SquaredDistance(QRgb a, QRgb b) {
    const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
    return dr * dr + dg * dg + db * db;
}

// The fixed 3-3-2 palette's nearest colour of every pixel, as python3-pil finds it: each channel to
// its nearest level, the levels rounded.
const char* kNearestOnTheCube = "import sys\n"
                                "from PIL import Image\n"
                                "r, g, b = Image.open(sys.argv[1]).convert('RGB').split()\n"
                                "eighth = lambda v: round(round(v * 7 / 255) * 255 / 7)\n"
                                "quarter = lambda v: round(v * 3 / 255) * 85\n"
                                "Image.merge('RGB', (r.point(eighth), g.point(eighth), b.point(quarter)))"
                                ".save(sys.argv[2])\n";

} // namespace

TEST(ColorResTest, EveryDitherKeepsTheMeanOfAGreyOnTwoColours) {
    // The loop counts through the enumerators, so it covers a dither method only if its value lies
    // between these two.
    for (int dither = kDitherFloydSteinberg; dither <= kDitherOrdered; ++dither) {
        Picture p = Solid(64, 64, 0x808080);
        ASSERT_EQ(ColorRes(p, 1, kPaletteFixed, static_cast<DitherMethod>(dither), 2), platform::kImagingOk)
            << dither;
        EXPECT_EQ(p.Bits(), 1);
        EXPECT_EQ(p.palette().size(), 2);
        EXPECT_TRUE(OnlyPaletteColours(p)) << dither;
        // With entries of luminance 0 and 255, a mean of 116 to 140 means that between 1864 and
        // 2248 of the 4096 pixels are white, roughly half.
        EXPECT_NEAR(MeanLum(p), 128, 12) << "dither " << dither;
    }
    Picture plain = Solid(8, 8, 0x808080);
    ASSERT_EQ(ColorRes(plain, 1, kPaletteFixed, kDitherNone, 2), platform::kImagingOk);
    EXPECT_TRUE(MeanLum(plain) == 0 || MeanLum(plain) == 255) << "without dithering one colour serves all";
}

TEST(ColorResTest, PaletteKindsGiveTheirPalettes) {
    // The 32 by 32 steps give 1024 different colours, more than 256, so an optimized palette has
    // reason to use all the entries it is allowed.
    const Picture gradient = Painted(32, 32, [](int x, int y) { return qRgb(x * 8, y * 8, 128); });
    struct KindCase {
        int bits, kind, colours;
        int expectedSize;
    };
    // The size of a palette can be smaller than the number asked for: the Netscape kind has 6 * 6
    // * 6 = 216 colours although 256 are requested.
    for (const KindCase& c :
         {KindCase{4, kPaletteFixed, 16, 16}, KindCase{8, kPaletteFixed, 256, 256},
          KindCase{8, kPaletteSystem, 256, 256}, KindCase{8, kPaletteNetscape, 256, 216},
          KindCase{4, kPaletteOptimized, 16, 16}, KindCase{8, kPaletteOptimized, 256, 256}}) {
        Picture p = gradient;
        ASSERT_EQ(ColorRes(p, c.bits, c.kind, kDitherFloydSteinberg, c.colours), platform::kImagingOk)
            << c.kind;
        EXPECT_EQ(p.Bits(), c.bits);
        EXPECT_EQ(p.palette().size(), c.expectedSize) << c.kind;
        EXPECT_TRUE(OnlyPaletteColours(p)) << c.kind;
    }
}

TEST(ColorResTest, OptimizedPaletteKeepsAFewColoursExactly) {
    Picture p = Painted(9, 9, [](int x, int) {
        return std::array<QRgb, 3>{0xF0C8AA, 0x5A3C28, 0x1E90FF}[x % 3];
    });
    const Picture before = p;
    ASSERT_EQ(ColorRes(p, 8, kPaletteOptimized, kDitherFloydSteinberg, 256), platform::kImagingOk);
    EXPECT_EQ(p.palette().size(), 3);
    // Three colours fit into 256 entries exactly, so there is no error for the dithering to spread
    // and the pixels must come back unchanged.
    EXPECT_EQ(p.pixels(), before.pixels());

    Picture gray;
    ASSERT_EQ(gray.CreateBlank(256, 1, 8), platform::kImagingOk);
    for (int x = 0; x < 256; ++x) {
        gray.pixels().setPixel(x, 0, qRgb(x, x, x));
    }
    const Picture ramp = gray;
    // The limiting case: 256 different greys for 256 entries, so merging even two of them would
    // alter the ramp.
    ASSERT_EQ(ColorRes(gray, 8, kPaletteOptimized, kDitherNone, 256), platform::kImagingOk);
    EXPECT_EQ(gray.pixels(), ramp.pixels());
    EXPECT_TRUE(gray.IsGray());
}

TEST(ColorResTest, DeeperDepthsAndRefusals) {
    Picture p = Solid(4, 4, 0x0F8FFF);
    ASSERT_EQ(ColorRes(p, 16, kColorOrderBgr, kDitherNone, 0), platform::kImagingOk);
    EXPECT_EQ(p.Bits(), 16);
    // Five bits a channel remain. Green 0x8F is 143, and 143 / 8 gives 17, which widens back to 17
    // * 8 + 17 / 4 = 140, or 0x8C. Red 15 becomes 1 and then 8, while blue 255 survives.
    EXPECT_EQ(At(p, 0, 0), 0x088CFFu);
    ASSERT_EQ(ColorRes(p, 24, kColorOrderRgb, kDitherNone, 0), platform::kImagingOk);
    EXPECT_EQ(p.Bits(), 24);
    // Going back to 24 bits does not restore what was lost, and the other colour order must not
    // swap red and blue.
    EXPECT_EQ(At(p, 0, 0), 0x088CFFu);

    EXPECT_EQ(ColorRes(p, 2, kPaletteFixed, kDitherNone, 4), kImagingBadBits);
    EXPECT_EQ(ColorRes(p, 4, kPaletteNetscape, kDitherNone, 16), kImagingBadParameter);
    EXPECT_EQ(ColorRes(p, 4, kPaletteFixed, static_cast<DitherMethod>(9), 16), kImagingBadParameter);
    EXPECT_EQ(ColorRes(p, 1, kPaletteFixed, kDitherNone, 3), kImagingBadParameter);
    // Still 24 bits, so the refused requests left the depth alone.
    EXPECT_EQ(p.Bits(), 24);
    Picture empty;
    EXPECT_EQ(ColorRes(empty, 8, kPaletteFixed, kDitherNone, 256), kImagingNoBitmap);
}

TEST(ColorResAgainstTools, FixedPaletteHasRoundedLevelsAndEachPixelTakesItsNearestColour) {
    const QVector<QRgb> cube = FixedPalette(8);
    QList<int> reds;
    for (const QRgb c : cube) {
        // Levels are collected in order of first appearance, so the list below also requires that
        // they first occur in rising order. The values are k * 255 / 7 rounded: 2 * 255 / 7 =
        // 72.86 gives 73.
        if (!reds.contains(qRed(c))) {
            reds.append(qRed(c));
        }
    }
    EXPECT_EQ(reds, (QList<int>{0, 36, 73, 109, 146, 182, 219, 255}));

    Picture single = Solid(1, 1, qRgb(21, 89, 40));
    ASSERT_EQ(ColorRes(single, 8, kPaletteFixed, kDitherNone, 256), platform::kImagingOk);
    // Red 21 is 15 away from 36 but 21 from 0. Green 89 is 16 from 73 and 20 from 109. Blue has
    // steps of 85, so 40 is nearer to 0.
    EXPECT_EQ(At(single, 0, 0), qRgb(36, 73, 0) & 0xFFFFFFu);

    // The skip comes after the checks that need no tools, so those run on any machine.
    if (!testing_support::HaveImageTools()) {
        GTEST_SKIP() << "ImageMagick or python3-pil is not installed";
    }
    const QImage photo = testing_support::PhotoLike(48, 32);
    const QImage theirs =
        testing_support::ThroughTool(testing_support::kPython, {"-c", kNearestOnTheCube, "IN", "OUT"}, photo);
    ASSERT_EQ(theirs.size(), photo.size());
    Picture ours(photo, 24);
    ASSERT_EQ(ColorRes(ours, 8, kPaletteFixed, kDitherNone, 256), platform::kImagingOk);
    for (int y = 0; y < photo.height(); ++y) {
        for (int x = 0; x < photo.width(); ++x) {
            // on a tie either colour is nearest
            ASSERT_EQ(SquaredDistance(photo.pixel(x, y), ours.pixels().pixel(x, y)),
                      SquaredDistance(photo.pixel(x, y), theirs.pixel(x, y)))
                << x << "," << y;
        }
    }
}

TEST(ColorResTest, EveryPaletteKindMapsEachPixelToItsNearestEntryWithoutDithering) {
    // every colour of a coarse cube, so that cells far from any entry and crowded ones both occur
    const Picture all = Painted(64, 64, [](int x, int y) { return qRgb(x * 4, y * 4, (x ^ y) * 4); });
    for (const auto& [bits, kind] : {std::pair{8, kPaletteFixed},
                                     {8, kPaletteNetscape},
                                     {8, kPaletteOptimized},
                                     {4, kPaletteOptimized},
                                     {4, kPaletteFixed},
                                     {1, kPaletteFixed}}) {
        Picture p = all;
        // The shift turns the depth into the number of colours asked for: 256, 16 or 2.
        ASSERT_EQ(ColorRes(p, bits, kind, kDitherNone, 1 << bits), platform::kImagingOk);
        int wrong = 0;
        for (int y = 0; y < all.Height(); ++y) {
            for (int x = 0; x < all.Width(); ++x) {
                const QRgb source = all.pixels().pixel(x, y);
                int nearest = INT32_MAX;
                for (const QRgb entry : p.palette()) {
                    nearest = std::min(nearest, SquaredDistance(source, entry));
                }
                // Distances are compared instead of colours, since two entries can be equally
                // near. Misses are counted, which gives one report per palette and not up to 4096.
                wrong += SquaredDistance(source, p.pixels().pixel(x, y)) != nearest;
            }
        }
        EXPECT_EQ(wrong, 0) << bits << " bits, palette kind " << kind;
    }
}
