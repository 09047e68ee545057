#include "platform/picture/Combine.h"
#include "PictureFixtures.h"
#include "platform/picture/ImagingError.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::test;

namespace {

struct CombineCase {
    int flags;
    QRgb target;
    QRgb source;
    QRgb expected;
};

constexpr QRgb kWhite = 0xFFFFFF, kBlack = 0x000000, kSkinTone = 0xF0C8AA, kHair = 0x5A3C28;

} // namespace

TEST(CombineTest, TruthTableOnPureAndMixedPixels) {
    const CombineCase cases[] = {
        // Mask (AND): white keeps the canvas, black clears it, other values mask bitwise.
        {0, kSkinTone, kWhite, kSkinTone},
        {0, kSkinTone, kBlack, kBlack},
        {0, 0xF0F0F0, 0x3C3C3C, 0x303030},
        // Part picture (XOR): black keeps the canvas, a black canvas takes the colour.
        {512, kSkinTone, kBlack, kSkinTone},
        {512, kBlack, kHair, kHair},
        {512, 0x0F0F0F, 0xFF00FF, 0xF00FF0},
        // Copies, whatever the target held.
        {288, kSkinTone, kHair, kHair},
        {800, kWhite, kHair, kHair},
        {800, kSkinTone, kBlack, kBlack},
        // Edge overlay: saturating add per channel.
        {768, 0xC86432, 0x646464, 0xFFC896},
        {768, kBlack, kHair, kHair},
        // Modifier nibbles: inverted source ANDed, destination taken as all ones then ORed.
        {0x001, kSkinTone, kBlack, kSkinTone},
        {0x130, kSkinTone, kBlack, kWhite},
    };
    for (const CombineCase& c : cases) {
        Picture target = Solid(3, 2, c.target);
        const Picture source = Solid(3, 2, c.source);
        ASSERT_EQ(Combine(target, 0, 0, 3, 2, source, 0, 0, c.flags), platform::kImagingOk);
        EXPECT_EQ(At(target, 2, 1), c.expected)
            << "flags " << c.flags << " target " << std::hex << c.target << " source " << c.source;
        EXPECT_EQ(qAlpha(target.pixels().pixel(0, 0)), 255);
    }
}

TEST(CombineTest, MaskThenPartDrawsTheShapeAndLeavesTheRestOfTheCanvas) {
    Picture canvas = Solid(6, 6, kSkinTone);
    // Shape: the 2x2 block at (1,1) of a 4x4 box; the box sits at (1,1) of its picture.
    const Picture mask = Painted(
        6, 6, [](int x, int y) { return (x == 2 || x == 3) && (y == 2 || y == 3) ? kBlack : kWhite; });
    const Picture main =
        Painted(6, 6, [](int x, int y) { return (x == 2 || x == 3) && (y == 2 || y == 3) ? kHair : kBlack; });
    ASSERT_EQ(Combine(canvas, 0, 0, 4, 4, mask, 1, 1, 0), platform::kImagingOk);
    ASSERT_EQ(Combine(canvas, 0, 0, 4, 4, main, 1, 1, 512), platform::kImagingOk);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
            const bool shape = (x == 1 || x == 2) && (y == 1 || y == 2);
            EXPECT_EQ(At(canvas, x, y), shape ? kHair : kSkinTone) << x << "," << y;
        }
    }
}

TEST(CombineTest, ClipsBothRectanglesAndRoundsHalvesToEven) {
    const Picture source = Numbered(5, 5);
    struct ClipCase {
        double dl, dt, dw, dh, sl, st;
        int firstX, firstY;   // first target pixel written
        int sourceX, sourceY; // the source pixel it takes
        int lastX, lastY;     // last target pixel written
    };
    const ClipCase cases[] = {
        {-2, -1, 4, 4, 0, 0, 0, 0, 2, 1, 1, 2}, // target rectangle starts left of and above the target
        {0, 0, 4, 4, -1, -2, 1, 2, 0, 0, 3, 3}, // source rectangle starts outside the source
        {5, 5, 10, 10, 0, 0, 5, 5, 0, 0, 7, 7}, // runs past the target's right and bottom edges
        {2, 0, 10, 1, 3, 0, 2, 0, 3, 0, 3, 0},  // runs past the source's right edge
        {2.5, 3.5, 1.5, 0.5, 0.5, 1.5, 2, 4, 0, 2, 3, 3}, // 2.5->2, 3.5->4, 1.5->2, 0.5->0 ... and height 0
    };
    for (const ClipCase& c : cases) {
        Picture target = Solid(8, 8, kWhite);
        ASSERT_EQ(Combine(target, c.dl, c.dt, c.dw, c.dh, source, c.sl, c.st, 800), platform::kImagingOk);
        if (c.lastY < c.firstY) {
            EXPECT_EQ(target.pixels(), Solid(8, 8, kWhite).pixels()) << "nothing is drawn at height 0";
            continue;
        }
        EXPECT_EQ(At(target, c.firstX, c.firstY), At(source, c.sourceX, c.sourceY)) << c.dl << "," << c.dt;
        EXPECT_NE(At(target, c.lastX, c.lastY), kWhite) << c.dl << "," << c.dt;
        if (c.lastX + 1 < 8) {
            EXPECT_EQ(At(target, c.lastX + 1, c.lastY), kWhite) << c.dl << "," << c.dt;
        }
        if (c.firstX > 0) {
            EXPECT_EQ(At(target, c.firstX - 1, c.firstY), kWhite) << c.dl << "," << c.dt;
        }
    }
}

TEST(CombineTest, FractionalPlacesRoundHalfToEven) {
    const Picture dot = Solid(1, 1, kBlack);
    for (const auto& [left, drawnAt] : {std::pair{12.5, 12}, {13.5, 14}, {12.49, 12}, {-0.5, 0}}) {
        Picture target = Solid(16, 1, kWhite);
        ASSERT_EQ(Combine(target, left, 0, 1, 1, dot, 0, 0, 0), platform::kImagingOk);
        for (int x = 0; x < 16; ++x) {
            EXPECT_EQ(At(target, x, 0), x == drawnAt ? kBlack : kWhite) << left << " at " << x;
        }
    }
}

TEST(CombineTest, RefusesMissingPicturesAndUnknownOperations) {
    Picture target = Solid(2, 2, kWhite);
    const Picture empty;
    EXPECT_EQ(Combine(target, 0, 0, 2, 2, empty, 0, 0, 0), kImagingNoBitmap);
    EXPECT_EQ(Combine(target, 0, 0, 2, 2, Solid(2, 2, kBlack), 0, 0, 0x400), kImagingBadParameter);
    EXPECT_EQ(At(target, 0, 0), kWhite);
    EXPECT_EQ(Combine(target, 0, 0, 1e300, -1e300, Solid(2, 2, kBlack), 1e300, 0, 800), platform::kImagingOk);
}

TEST(CombineTest, ColourIntoAPalettePictureMakesIt24Bit) {
    Picture target;
    ASSERT_EQ(target.CreateBlank(2, 2, 8), platform::kImagingOk);
    ASSERT_EQ(Combine(target, 0, 0, 2, 2, Solid(2, 2, kHair), 0, 0, 512), platform::kImagingOk);
    EXPECT_EQ(target.Bits(), 24);
    EXPECT_EQ(At(target, 1, 1), kHair);
}

// Long rows go several pixels at a time: every pixel of a row must come out as it does alone.
TEST(CombineTest, RowsGiveEachPixelAsItComesAlone) {
    const auto colour = [](int x, int y) { return 0xFF000000u | ((x * 0x9E3779B1u + y * 0x85EBCA77u) >> 8); };
    const Picture source = Painted(11, 2, colour),
                  target = Painted(11, 2, [&](int x, int y) { return colour(x + 17, y + 5); });
    for (int flags : {0x000, 0x100, 0x200, 0x300, 0x311, 0x122, 0x233, 0x320, 0x013}) {
        Picture row = target;
        ASSERT_EQ(Combine(row, 0, 0, 11, 2, source, 0, 0, flags), kImagingOk);
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 11; ++x) {
                Picture alone = Solid(1, 1, At(target, x, y));
                ASSERT_EQ(Combine(alone, 0, 0, 1, 1, Solid(1, 1, At(source, x, y)), 0, 0, flags), kImagingOk);
                EXPECT_EQ(At(row, x, y), At(alone, 0, 0)) << flags << " at " << x << "," << y;
            }
        }
    }
}

// Overlapping and clipped combines, among them masks followed by their main pictures on the same
// rectangle (laid in one pass) and a pair on different rectangles (not), gathered and laid on
// several threads, against the same combines laid one by one.
TEST(CombineTest, BatchLaysWhatTheCombinesLayOneByOne) {
    const auto noise = [](uint32_t seed) {
        return
            [seed](int x, int y) { return 0xFF000000u | ((x * 0x9E3779B1u + y * 0x85EBCA77u + seed) >> 7); };
    };
    const Picture canvas = Painted(97, 83, noise(1));
    const Picture mask = Painted(60, 50, [](int x, int y) {
        return (x - 30) * (x - 30) + (y - 25) * (y - 25) < 400 ? 0xFF000000u : 0xFFFFFFFFu;
    });
    const Picture main = Painted(60, 50, noise(2));
    const Picture small = Painted(13, 70, noise(3));
    struct Step {
        double x, y, w, h;
        const Picture& source;
        double sx, sy;
        int flags;
    };
    const std::vector<Step> steps = {
        {5, 3, 60, 50, mask, 0, 0, kCombineAnd},
        {5, 3, 60, 50, main, 0, 0, kCombineXor},
        {40.5, 30, 60, 50, mask, 2, 1, kCombineAnd},
        {40.5, 30, 60, 50, main, 2, 1, kCombineXor},
        {-7, -4, 30, 90, small, 0, 0, 0x311},
        {20, 20, 40, 40, mask, 0, 0, kCombineAnd},
        {21, 20, 40, 40, main, 0, 0, kCombineXor},
        {80, 10, 30, 80, small, 1, 3, kCombineAdd},
        {0, 60, 97, 40, main, 0, 0, kCombineOr | kCombineDstInvert},
    };
    Picture oneByOne = canvas, batched = canvas;
    CombineBatch batch(batched, Threads{.count = 5, .workPerThread = 64});
    for (const Step& s : steps) {
        ASSERT_EQ(Combine(oneByOne, s.x, s.y, s.w, s.h, s.source, s.sx, s.sy, s.flags), kImagingOk);
        ASSERT_EQ(batch.Add(s.x, s.y, s.w, s.h, s.source, s.sx, s.sy, s.flags), kImagingOk);
    }
    EXPECT_EQ(batch.Add(0, 0, 5, 5, Picture(), 0, 0, 0), kImagingNoBitmap);
    EXPECT_EQ(batch.Add(0, 0, 5, 5, main, 0, 0, 0x400), kImagingBadParameter);
    EXPECT_EQ(batched.pixels(), canvas.pixels()); // nothing is laid before Lay
    batch.Lay();
    EXPECT_EQ(batched.pixels(), oneByOne.pixels());
    EXPECT_NE(batched.pixels(), canvas.pixels());
}
