/*
 * Checks Rotate, whose angles are hundredths of a degree and turn clockwise when positive. Quarter
 * turns must move pixels without changing them, other angles are checked at chosen points, and the
 * resize argument decides whether the canvas grows or keeps its size. Uncovered places take the
 * fill colour, which the test with Combine relies on to leave a canvas visible around a turned
 * part.
 */
#include "platform/picture/Rotate.h"
#include "PictureFixtures.h"
#include "platform/picture/Combine.h"
#include "platform/picture/ImagingError.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::test;

namespace {
// Written without an alpha byte because At strips it from the pixels they are compared with.
constexpr QRgb kWhite = 0xFFFFFF, kBlack = 0x000000;
}

TEST(RotateTest, QuarterTurnsArePixelPermutationsClockwiseOnScreen) {
    const int w = 7, h = 4;
    const Picture original = Numbered(w, h);
    struct Turn {
        int angle;
        int width, height;
        std::function<std::pair<int, int>(int, int)> whereTo; // source pixel -> turned place
    };
    const Turn turns[] = {
        {9000, h, w,
         [&](int x, int y) {
             // For the 7 x 4 picture the top left pixel (0,0) goes to (3,0), the top right of the
             // turned 4 x 7 one.
             return std::pair{h - 1 - y, x};
         }},
        {18000, w, h,
         [&](int x, int y) {
             return std::pair{w - 1 - x, h - 1 - y};
         }},
        {27000, h, w,
         [&](int x, int y) {
             return std::pair{y, w - 1 - x};
         }},
        {-9000, h, w,
         [&](int x, int y) {
             // A quarter turn back is three quarters forward, hence the same mapping as for 27000.
             return std::pair{y, w - 1 - x};
         }},
        {45000, h, w,
         [&](int x, int y) {
             // 45000 is a full turn of 36000 and 9000 more, so it must match the first entry.
             return std::pair{h - 1 - y, x};
         }},
    };
    for (const Turn& t : turns) {
        Picture p = original;
        ASSERT_EQ(Rotate(p, t.angle, true, kWhite), platform::kImagingOk);
        ASSERT_EQ(p.Width(), t.width) << t.angle;
        ASSERT_EQ(p.Height(), t.height) << t.angle;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const auto [tx, ty] = t.whereTo(x, y);
                ASSERT_EQ(At(p, tx, ty), At(original, x, y)) << t.angle << " pixel " << x << "," << y;
            }
        }
    }
    Picture full = original;
    ASSERT_EQ(Rotate(full, 36000, false, kWhite), platform::kImagingOk);
    EXPECT_EQ(full.pixels(), original.pixels());
}

TEST(RotateTest, QuarterTurnKeepingTheSizeCentresAndFillsTheRest) {
    Picture p = Solid(6, 2, kBlack);
    ASSERT_EQ(Rotate(p, 9000, false, kWhite), platform::kImagingOk);
    ASSERT_EQ(p.Width(), 6);
    ASSERT_EQ(p.Height(), 2);
    for (int x = 0; x < 6; ++x) {
        // The turned picture is 2 wide and 6 high; centred on 6 x 2 it covers columns 2 and 3, and
        // two rows are cut off at each end.
        EXPECT_EQ(At(p, x, 0), (x == 2 || x == 3) ? kBlack : kWhite) << x;
    }
}

TEST(RotateTest, PositiveAnglesTurnClockwiseAndResizeGrowsToHoldThePicture) {
    // A dot right of the centre moves down under a clockwise turn.
    Picture p = Painted(
        41, 41, [](int x, int y) { return x >= 34 && x <= 36 && y >= 19 && y <= 21 ? kBlack : kWhite; });
    ASSERT_EQ(Rotate(p, 3000, false, kWhite), platform::kImagingOk);
    // 15 pixels from the centre (20,20) at 30 degrees: (20 + 13, 20 + 7.5).
    EXPECT_LT(Lum(At(p, 33, 27)), 80);
    // This is about where the dot would land if the turn went the other way.
    EXPECT_EQ(At(p, 33, 13), kWhite);

    Picture wide = Solid(100, 50, kBlack);
    ASSERT_EQ(Rotate(wide, 4500, true, kWhite), platform::kImagingOk);
    // At 45 degrees each side of the bounding box is (100 + 50) x 0.7071 = 106.07, rounded up to
    // 107.
    EXPECT_EQ(wide.Width(), 107);
    EXPECT_EQ(wide.Height(), 107);
    EXPECT_EQ(At(wide, 0, 0), kWhite);
    EXPECT_EQ(At(wide, 53, 53), kBlack);
}

TEST(RotateTest, UncoveredCornersLeaveTheCanvasUnchangedUnderMaskAndPartFlags) {
    // A part box: the mask black where the part is (all of it), the main picture coloured.
    const int n = 30;
    Picture mask = Solid(n, n, kBlack);
    Picture main = Solid(n, n, 0x5A3C28);
    ASSERT_EQ(Rotate(mask, -4500, false, kWhite), platform::kImagingOk);
    ASSERT_EQ(Rotate(main, -4500, false, kBlack), platform::kImagingOk);
    EXPECT_EQ(At(mask, 0, 0), kWhite);
    EXPECT_EQ(At(main, n - 1, n - 1), kBlack);

    const QRgb skin = 0xF0C8AA;
    Picture canvas = Solid(n, n, skin);
    ASSERT_EQ(Combine(canvas, 0, 0, n, n, mask, 0, 0, 0), platform::kImagingOk);
    // The corners are white in the mask and black in the main picture, so the two calls together
    // must give back the skin colour there, while the centre, black in the mask, must take the
    // part's colour exactly.
    ASSERT_EQ(Combine(canvas, 0, 0, n, n, main, 0, 0, 512), platform::kImagingOk);
    for (const auto& [x, y] : {std::pair{0, 0}, {n - 1, 0}, {0, n - 1}, {n - 1, n - 1}, {2, 1}}) {
        EXPECT_EQ(At(canvas, x, y), skin) << x << "," << y;
    }
    EXPECT_EQ(At(canvas, n / 2, n / 2), 0x5A3C28u);
}

TEST(RotateTest, GreyPicturesStayGreyAndEmptyPicturesAreRefused) {
    Picture gray;
    ASSERT_EQ(gray.CreateBlank(10, 10, 8), platform::kImagingOk);
    ASSERT_EQ(Rotate(gray, 1000, false, kWhite), platform::kImagingOk);
    EXPECT_TRUE(gray.IsGray());
    // Red cannot be held by the grey palette, so this fill forces 24 bits, whereas the white one
    // above did not.
    ASSERT_EQ(Rotate(gray, 1000, false, 0xFF0000), platform::kImagingOk);
    EXPECT_EQ(gray.Bits(), 24);

    Picture empty;
    EXPECT_EQ(Rotate(empty, 9000, true, kWhite), kImagingNoBitmap);
}
