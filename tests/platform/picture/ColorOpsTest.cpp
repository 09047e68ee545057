/*
 * Pins down the colour operations on pictures: gamma, brightness, contrast, hue, saturation,
 * inversion, greying and posterizing. The tests mostly paint small pictures, run an operation that
 * changes the picture in place and returns a status, and then compare pixels. Expected results
 * come from chosen colours, from recorded digests, from a longer route to the same result, and
 * from ImageMagick where it is installed. The status of a successful operation is asserted before
 * its pixels are compared, so a refusal is not mistaken for a picture that was meant to stay as it
 * was.
 */
#include "platform/picture/ColorOps.h"
#include "PictureFixtures.h"
#include "platform/picture/ImagingError.h"
#include "support/IndependentTools.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::test;

namespace {

constexpr QRgb kSkin = 0xF0C8AA;

} // namespace

TEST(ColorOpsTest, RepeatedGammaInOnePassEqualsEachPassInTurn) {
    // Row 0 holds all 256 greys, and row 1 gives the three channels different values at most
    // columns, so a shortcut that works for greys alone would show up.
    const Picture all =
        Painted(256, 2, [](int x, int y) { return y == 0 ? qRgb(x, x, x) : qRgb(x, 255 - x, x / 2); });
    // Gamma is given in hundredths, so 20 means 0.2 and 100 changes nothing. The last pair asks
    // for zero passes, which must succeed and leave the picture untouched.
    for (const auto& [gamma, times] : {std::pair{20, 31}, {250, 3}, {70, 0}}) {
        Picture stepwise = all, atOnce = all;
        for (int i = 0; i < times; ++i) {
            ASSERT_EQ(GammaCorrect(stepwise, gamma), platform::kImagingOk);
        }
        // The stepwise picture goes back to whole 8-bit levels after each pass. The single call
        // has to reproduce that repeated rounding; one gamma curve with a combined exponent could
        // differ by a level.
        ASSERT_EQ(GammaCorrectTimes(atOnce, gamma, times), platform::kImagingOk);
        EXPECT_EQ(stepwise.pixels(), atOnce.pixels()) << gamma << " x " << times;
    }
}

TEST(ColorOpsTest, ToneOperationsMoveTheRightWay) {
    struct ToneCase {
        const char* name;
        std::function<platform::ImagingError(Picture&)> op;
        int expectedSign; // sign of the change of a mid-dark grey's luminance
    };
    const ToneCase cases[] = {
        {"brighter", [](Picture& p) { return Intensity(p, 300); }, 1},
        {"gamma 0.5 darkens", [](Picture& p) { return GammaCorrect(p, 50); }, -1},
        {"gamma 1 keeps", [](Picture& p) { return GammaCorrect(p, 100); }, 0},
        {"more contrast darkens darks", [](Picture& p) { return Contrast(p, 500); }, -1},
        {"less contrast lifts darks", [](Picture& p) { return Contrast(p, -500); }, 1},
        {"invert", [](Picture& p) { return Invert(p); }, 1},
        {"hue keeps grey", [](Picture& p) { return Hue(p, 77); }, 0},
        {"saturation keeps grey", [](Picture& p) { return Saturation(p, 800); }, 0},
    };
    // The alpha byte is masked off because At gives colours without it, as the comparison with
    // 0xFFFFFF further down shows.
    const QRgb start = qRgb(70, 70, 70) & 0xFFFFFF;
    for (const ToneCase& c : cases) {
        Picture p = Solid(3, 3, start);
        ASSERT_EQ(c.op(p), platform::kImagingOk) << c.name;
        const QRgb after = At(p, 2, 2);
        EXPECT_TRUE(IsGrayRgb(after)) << c.name;
        const int diff = Lum(after) - Lum(start);
        // Subtracting the two comparisons reduces the difference to -1, 0 or 1, so the table fixes
        // the direction of a change and not its size. Inverting grey 70 gives 185, for example, a
        // difference of 115 that counts as 1.
        EXPECT_EQ((diff > 0) - (diff < 0), c.expectedSign) << c.name << " gives " << Lum(after);
    }
}

// Angles wrap around the circle: 420 degrees must act like 60 and turn red into yellow, and -120
// takes red to blue. For 0x804020 the largest and smallest channels, 128 and 32, stay the same
// while the hue goes from 20 to 200 degrees. Blue then becomes the largest, red the smallest, and
// green is 32 + 96 * 40 / 60 = 96, which gives 0x206080.
TEST(ColorOpsTest, HueTurnsTheHueAndKeepsLightnessAndSaturation) {
    const struct {
        QRgb from;
        int degrees;
        QRgb to;
    } cases[] = {{0xFF0000, 120, 0x00FF00}, {0x00FF00, 120, 0x0000FF},  {0x0000FF, 120, 0xFF0000},
                 {0xFF0000, 60, 0xFFFF00},  {0xFF0000, -120, 0x0000FF}, {0xFF0000, 420, 0xFFFF00},
                 {0x804020, 180, 0x206080}, {0x808080, 77, 0x808080}};
    for (const auto& c : cases) {
        Picture p = Solid(1, 1, c.from);
        ASSERT_EQ(Hue(p, c.degrees), platform::kImagingOk);
        EXPECT_EQ(At(p, 0, 0), c.to) << std::hex << c.from << std::dec << " turned " << c.degrees;
    }
}

// The hue turn's every pixel is pinned: the digests were taken from the first, plainly written
// implementation, which was checked to give the same pixels for every colour at every turn, so a
// faster one must keep them. The picture's odd size also reaches the pixels after the last block.
TEST(ColorOpsTest, HueGivesTheSamePixelsAsEver) {
    // The factor 259 equals the picture's width, so y * 259 + x numbers the pixels without
    // repeats. The product wraps at 32 bits, and the shift by 8 leaves a 24-bit colour with an
    // empty alpha byte.
    const Picture colours = Painted(
        259, 253, [](int x, int y) { return QRgb{(static_cast<uint32_t>(y * 259 + x) * 0x9E3779B1u) >> 8}; });
    for (const auto& [degrees, digest] : {std::pair{13, 0x0eb55977d9726101u},
                                          {77, 0x1bd994e462a932d9u},
                                          {-180, 0x2f044041048fa3bfu},
                                          {-59, 0x450404e969f6b2abu}}) {
        Picture turned = colours;
        ASSERT_EQ(Hue(turned, degrees), platform::kImagingOk);
        uint64_t fnv = 1469598103934665603u;
        for (int y = 0; y < turned.Height(); ++y) {
            for (int x = 0; x < turned.Width(); ++x) {
                // A whole pixel is folded in at each step, and the multiplication wraps at 64
                // bits. Because the multiplier is odd, no step loses information, so a change to a
                // single pixel is certain to change the digest. The row-by-row order is part of
                // the recorded values and has to stay.
                fnv = (fnv ^ At(turned, x, y)) * 1099511628211u;
            }
        }
        EXPECT_EQ(fnv, digest) << degrees << " degrees";
    }
}

// Contrast's levels are pinned where a fused multiply and add would round them the other way
// (a product rounded before the sum lands on .5, the exact one just below it): every processor
// must give the same pixels, so the build forbids fusing.
TEST(ColorOpsTest, ContrastGivesTheSameLevelsOnEveryProcessor) {
    // Column x holds grey level x, which is why the level in a case serves as the x coordinate
    // when the result is read.
    const Picture levels = Painted(256, 1, [](int x, int) { return qRgb(x, x, x); });
    const struct {
        int change, level, expected;
    } cases[] = {
        {-200, 0, 26}, {-200, 45, 62}, {4, 3, 3},      {100, 51, 43},  {375, 50, 4},
        {375, 85, 60}, {620, 99, 53},  {700, 102, 43}, {850, 114, 38}, {985, 126, 28},
    };
    for (const auto& c : cases) {
        Picture changed = levels;
        ASSERT_EQ(Contrast(changed, c.change), platform::kImagingOk);
        EXPECT_EQ(qRed(At(changed, c.level, 0)), c.expected)
            << "level " << c.level << " at contrast " << c.change;
    }
}

TEST(ColorOpsAgainstTools, HueMatchesImageMagicksHslTurnOnAPhotograph) {
    if (!testing_support::HaveImageTools()) {
        GTEST_SKIP() << "ImageMagick or python3-pil is not installed";
    }
    const QImage photo = testing_support::PhotoLike(31, 17);
    ASSERT_FALSE(photo.isNull());
    for (const int degrees : {-10, 45, 120, -200}) {
        // -modulate turns the hue of HSL by (value - 100) * 1.8 degrees
        const QString modulate = QStringLiteral("100,100,%1").arg(100.0 + degrees / 1.8, 0, 'f', 6);
        const QImage theirs = testing_support::ThroughTool(testing_support::kImageMagick,
                                                           {"IN", "-modulate", modulate, "OUT"}, photo);
        // The pixel loops take their bounds from the photo and read both pictures, so a result of
        // another size has to stop the test here.
        ASSERT_EQ(theirs.size(), photo.size()) << degrees;
        Picture ours(photo, 24);
        ASSERT_EQ(Hue(ours, degrees), platform::kImagingOk);
        int worst = 0;
        for (int y = 0; y < photo.height(); ++y) {
            for (int x = 0; x < photo.width(); ++x) {
                const QRgb a = ours.pixels().pixel(x, y), b = theirs.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
            }
        }
        EXPECT_LE(worst, 1) << degrees << " degrees"; // rounding of the middle channel
    }
}

TEST(ColorOpsTest, PalettePicturesKeepTheirDepthAndGreyPalette) {
    Picture gray;
    ASSERT_EQ(gray.CreateBlank(4, 4, 8), platform::kImagingOk);
    ASSERT_EQ(gray.Fill(qRgb(100, 100, 100)), platform::kImagingOk);
    // The unary plus turns the lambdas into plain function pointers. Without it they would have
    // unrelated types and could not share one braced list.
    for (auto op : {+[](Picture& p) { return Hue(p, 40); }, +[](Picture& p) { return Saturation(p, 500); },
                    +[](Picture& p) { return Intensity(p, -200); }, +[](Picture& p) { return Invert(p); }}) {
        // The operations run one after another on the same picture, so depth and grey palette must
        // also survive the whole chain.
        ASSERT_EQ(op(gray), platform::kImagingOk);
        EXPECT_EQ(gray.Bits(), 8);
        EXPECT_TRUE(gray.IsGray());
        EXPECT_TRUE(gray.palette().contains(gray.pixels().pixel(3, 3)));
    }
}

TEST(ColorOpsTest, MaskCommandTurnsEverythingButWhiteBlack) {
    Picture p = Painted(4, 1, [](int x, int) {
        return QRgb{std::array<QRgb, 4>{0xFFFFFF, 0xF0F0F0, kSkin, 0x000000}[x]};
    });
    // The grey picture is darkened 31 times: white stays at 255, while even the light 0xF0F0F0 has
    // sunk to 0 by the end.
    ASSERT_EQ(Grayscale(p, 8), platform::kImagingOk);
    EXPECT_TRUE(p.IsGray());
    for (int i = 0; i < 31; ++i) {
        ASSERT_EQ(GammaCorrect(p, 20), platform::kImagingOk);
    }
    EXPECT_EQ(At(p, 0, 0), 0xFFFFFFu);
    EXPECT_EQ(At(p, 1, 0), 0u);
    EXPECT_EQ(At(p, 2, 0), 0u);
    EXPECT_EQ(At(p, 3, 0), 0u);
}

// The mask command greys and then darkens in one pass: the same pixels, depth and palette as the
// two operations in turn, for a colour picture and for a palette one.
TEST(ColorOpsTest, GreyAndGammasInOnePassEqualThemInTurn) {
    Picture palette;
    ASSERT_EQ(palette.CreateBlank(3, 2, 4), platform::kImagingOk);
    // The palette has three entries although four bits allow 16, so partly filled palettes are
    // covered too.
    palette.SetPalette({qRgb(200, 10, 10), qRgb(0, 0, 0), qRgb(250, 250, 250)});
    for (const Picture& start :
         {Painted(256, 2, [](int x, int y) { return qRgb(x, y ? 255 - x : x, x / 2); }), palette}) {
        for (const auto& [gamma, times] : {std::pair{20, 31}, {250, 3}, {70, 0}}) {
            Picture inTurn = start, atOnce = start;
            ASSERT_EQ(Grayscale(inTurn, 8), platform::kImagingOk);
            ASSERT_EQ(GammaCorrectTimes(inTurn, gamma, times), platform::kImagingOk);
            // With the pair of 70 and 0 the single call performs no gamma pass, yet it must still
            // turn the picture grey.
            ASSERT_EQ(GrayscaleGammaTimes(atOnce, gamma, times), platform::kImagingOk);
            EXPECT_EQ(inTurn.pixels(), atOnce.pixels()) << gamma << " x " << times;
            EXPECT_EQ(inTurn.Bits(), atOnce.Bits());
            EXPECT_EQ(inTurn.palette(), atOnce.palette());
        }
    }
    Picture empty;
    EXPECT_EQ(GrayscaleGammaTimes(empty, 20, 31), kImagingNoBitmap);
    EXPECT_EQ(GrayscaleGammaTimes(palette, 0, 31), kImagingBadParameter);
}

TEST(ColorOpsTest, OutOfRangeArgumentsAndEmptyPicturesAreRefused) {
    Picture p = Solid(2, 2, kSkin);
    EXPECT_EQ(Intensity(p, 1001), kImagingBadParameter);
    EXPECT_EQ(Saturation(p, -1001), kImagingBadParameter);
    EXPECT_EQ(GammaCorrect(p, 0), kImagingBadParameter);
    EXPECT_EQ(Grayscale(p, 4), kImagingBadBits);
    // The four refused calls above must not have touched the picture.
    EXPECT_EQ(At(p, 0, 0), kSkin);
    Picture empty;
    EXPECT_EQ(Hue(empty, 10), kImagingNoBitmap);
    EXPECT_EQ(Posterize(empty, 4), kImagingNoBitmap);
}

TEST(ColorOpsTest, PosterizeLeavesFewLevels) {
    Picture p = Painted(256, 1, [](int x, int) { return qRgb(x, x, x); });
    ASSERT_EQ(Posterize(p, 3), platform::kImagingOk);
    for (int x = 0; x < 256; ++x) {
        const int v = qRed(At(p, x, 0));
        // Three levels divide 0 to 255 into two equal steps, and the middle one, 127.5, appears as
        // 128.
        EXPECT_TRUE(v == 0 || v == 128 || v == 255) << x << " -> " << v;
    }
}
