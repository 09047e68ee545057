/*
 * Pins down what a Picture holds after being created blank or filled, and which error codes answer
 * bad sizes, bad depths and a null picture.
 */
#include "PictureFixtures.h"
#include "platform/picture/ImagingError.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::test;

TEST(PictureTest, CreateBlankMakesABlackPictureOfTheAskedDepth) {
    Picture p;
    ASSERT_EQ(p.CreateBlank(7, 3, 24), platform::kImagingOk);
    EXPECT_EQ(p.Width(), 7);
    EXPECT_EQ(p.Height(), 3);
    EXPECT_EQ(p.Bits(), 24);
    EXPECT_EQ(At(p, 6, 2), 0u);
    EXPECT_EQ(p.pixels().format(), QImage::Format_RGB32);

    ASSERT_EQ(p.CreateBlank(2, 2, 8), platform::kImagingOk);
    EXPECT_TRUE(p.IsGray());
    EXPECT_EQ(p.palette().size(), 256);
}

TEST(PictureTest, CreateBlankRefusesImpossibleSizesAndDepthsAndKeepsThePicture) {
    Picture p = Solid(4, 4, qRgb(1, 2, 3));
    EXPECT_EQ(p.CreateBlank(0, 5, 24), kImagingBadSize);
    EXPECT_EQ(p.CreateBlank(5, -1, 24), kImagingBadSize);
    // The product is 2^40 pixels, which wraps to 0 in 32 bits, so a size check multiplying in int
    // could miss it.
    EXPECT_EQ(p.CreateBlank(1 << 20, 1 << 20, 24), kImagingBadSize);
    EXPECT_EQ(p.CreateBlank(5, 5, 12), kImagingBadBits);
    // A refused call must leave the size and pixels from Solid as they were, not a half-made blank
    // picture.
    EXPECT_EQ(p.Width(), 4);
    EXPECT_EQ(At(p, 0, 0), qRgb(1, 2, 3) & 0xFFFFFFu);
}

TEST(PictureTest, FillKeepsAPaletteDepthOnlyWhenThePaletteCanHoldTheColour) {
    Picture gray;
    ASSERT_EQ(gray.CreateBlank(3, 3, 8), platform::kImagingOk);
    ASSERT_EQ(gray.Fill(qRgb(128, 128, 128)), platform::kImagingOk);
    EXPECT_EQ(gray.Bits(), 8);
    EXPECT_TRUE(gray.IsGray());

    // The grey palette has no red, so Fill must raise the depth to 24 bits instead of settling for
    // a near grey.
    ASSERT_EQ(gray.Fill(qRgb(255, 0, 0)), platform::kImagingOk);
    EXPECT_EQ(gray.Bits(), 24);
    EXPECT_FALSE(gray.IsGray());
    EXPECT_EQ(At(gray, 2, 2), 0xFF0000u);

    Picture none;
    EXPECT_EQ(none.Fill(qRgb(0, 0, 0)), kImagingNoBitmap);
}
