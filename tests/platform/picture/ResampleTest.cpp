/*
 * Checks Size with kSizeResample and with no flags, on pictures small enough to work out the
 * pixels by hand. Flat colours, stripes and a picture of two pixels show averaging on the way down
 * and blending on the way up. Sizes that cannot be met must be refused without touching the
 * picture, and two routes to the same half size must agree exactly.
 */
#include "platform/picture/Resample.h"
#include "PictureFixtures.h"
#include "platform/picture/ImagingError.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::test;

TEST(ResampleTest, SameSizeChangesNothingAndNewSizesAreExact) {
    const Picture original = Numbered(13, 9);
    Picture same = original;
    ASSERT_EQ(Size(same, 13, 9, kSizeResample), platform::kImagingOk);
    EXPECT_EQ(same.pixels(), original.pixels());

    // The last two sizes grow one side while shrinking the other: 26 x 5 widens and flattens, 6 x
    // 40 does the opposite.
    for (const auto& [w, h] : {std::pair{575, 395}, {4, 3}, {1, 1}, {26, 5}, {6, 40}}) {
        Picture p = original;
        ASSERT_EQ(Size(p, w, h, kSizeResample), platform::kImagingOk);
        EXPECT_EQ(p.Width(), w);
        EXPECT_EQ(p.Height(), h);
        EXPECT_EQ(p.Bits(), 24);
    }
}

TEST(ResampleTest, FlatColourStaysFlatAndShrinkingAveragesAreas) {
    for (const auto& [w, h] : {std::pair{301, 17}, {3, 2}, {1, 1}}) {
        Picture flat = Solid(40, 30, 0x7B2DC8);
        ASSERT_EQ(Size(flat, w, h, kSizeResample), platform::kImagingOk);
        // The comparison is exact, so filter weights that do not add up to one would show as a
        // shifted colour.
        EXPECT_EQ(At(flat, w - 1, h - 1), 0x7B2DC8u) << w << "x" << h;
        EXPECT_EQ(At(flat, w / 2, 0), 0x7B2DC8u) << w << "x" << h;
    }
    // Fine black and white stripes shrink to the grey of their average, not to one of them.
    Picture stripes = Painted(64, 64, [](int x, int) { return x % 2 ? 0xFFFFFF : 0x000000; });
    ASSERT_EQ(Size(stripes, 8, 8, kSizeResample), platform::kImagingOk);
    // Eight source columns go into each target column, four black and four white; their mean is
    // 127.5, so rounding either way passes.
    EXPECT_NEAR(qRed(At(stripes, 3, 3)), 128, 1);
}

TEST(ResampleTest, GrowingBlendsAndPlainSizingRepeatsPixels) {
    const Picture two = Painted(2, 1, [](int x, int) { return x ? 0xFFFFFF : 0x000000; });
    Picture blended = two;
    ASSERT_EQ(Size(blended, 8, 1, kSizeResample), platform::kImagingOk);
    EXPECT_EQ(At(blended, 0, 0), 0u);
    EXPECT_EQ(At(blended, 7, 0), 0xFFFFFFu);
    EXPECT_GT(qRed(At(blended, 4, 0)), 0);
    EXPECT_LT(qRed(At(blended, 3, 0)), 255);
    EXPECT_LE(qRed(At(blended, 3, 0)), qRed(At(blended, 4, 0)));

    Picture plain = two;
    ASSERT_EQ(Size(plain, 8, 2, 0), platform::kImagingOk);
    for (int x = 0; x < 8; ++x) {
        // Without resampling each source pixel is repeated four times across: columns 0 to 3 are
        // black, 4 to 7 white.
        EXPECT_EQ(At(plain, x, 1), x < 4 ? 0u : 0xFFFFFFu) << x;
    }
}

TEST(ResampleTest, RefusesImpossibleSizesAndLeavesThePicture) {
    Picture p = Numbered(5, 5);
    EXPECT_EQ(Size(p, 0, 5, kSizeResample), kImagingBadSize);
    EXPECT_EQ(Size(p, 5, -3, kSizeResample), kImagingBadSize);
    EXPECT_EQ(Size(p, 1 << 20, 1 << 20, kSizeResample), kImagingBadSize);
    EXPECT_EQ(p.Width(), 5);
    Picture empty;
    EXPECT_EQ(Size(empty, 5, 5, kSizeResample), kImagingNoBitmap);
}

// Halving both sides exactly has a path of its own; it must give the pixels of the general path,
// which halving one side at a time takes.
TEST(ResampleTest, HalvingBothSidesGivesThePixelsOfHalvingOneSideAtATime) {
    for (int w : {1, 2, 3, 4, 5, 8, 9, 33}) {
        for (int h : {1, 2, 3, 7}) {
            const Picture source = Painted(2 * w, 2 * h, [](int x, int y) {
                // The unsigned products wrap by definition, so the scrambled colours are the same
                // on each run. The shift applies after the second multiplication and leaves 24
                // bits below the opaque alpha byte.
                const uint32_t n = (x * 2654435761u) ^ (y * 40503u + 0x9E37u);
                return 0xFF000000u | (n * 2246822519u >> 8);
            });
            Picture direct = source, stepwise = source;
            ASSERT_EQ(Size(direct, w, h, kSizeResample), kImagingOk);
            // Width first, then height: neither call halves both sides, so neither is the case
            // that direct takes.
            ASSERT_EQ(Size(stepwise, w, 2 * h, kSizeResample), kImagingOk);
            ASSERT_EQ(Size(stepwise, w, h, kSizeResample), kImagingOk);
            EXPECT_EQ(direct.pixels(), stepwise.pixels()) << w << "x" << h;
        }
    }
}
