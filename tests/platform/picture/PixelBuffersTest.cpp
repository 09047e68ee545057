/*
 * Checks that the memory of a large picture is handed out again once released, and that operations
 * writing into such memory leave none of the old pixels showing.
 */
#include "platform/picture/PixelBuffers.h"
#include "PictureFixtures.h"
#include "platform/picture/Rotate.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::test;

TEST(PixelBuffersTest, LargeBuffersAreReusedOnlyForSimilarSizes) {
    const uchar* first = nullptr;
    {
        const QImage image = NewPixels(1200, 1000);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.format(), QImage::Format_RGB32);
        EXPECT_EQ(image.bytesPerLine(), 1200 * 4);
        first = image.constBits();
    }
    {
        // The first image died with its block, and this one needs the same 4,800,000 bytes with
        // its sides swapped, so the same address must come back.
        const QImage same = NewPixels(1000, 1200);
        EXPECT_EQ(same.constBits(), first);
    }
    const QImage larger = NewPixels(2400, 1200);
    EXPECT_NE(larger.constBits(), first);
    EXPECT_EQ(larger.size(), QSize(2400, 1200));
}

TEST(PixelBuffersTest, OperationsOnRecycledBuffersWriteEveryPixel) {
    // Each turn lands in the buffer the previous picture left behind, full of other pixels.
    const Picture original = Numbered(1100, 1000);
    Picture p = original;
    for (int turn = 0; turn < 4; ++turn) {
        ASSERT_EQ(Rotate(p, 9000, true, 0xFFFFFF), platform::kImagingOk);
    }
    // Four quarter turns make a full one, so a pixel left unwritten in any turn would show here.
    EXPECT_EQ(p.pixels(), original.pixels());

    Picture turned = Solid(1100, 1000, 0x102030);
    ASSERT_EQ(Rotate(turned, 4500, false, 0xFFFFFF), platform::kImagingOk);
    EXPECT_EQ(At(turned, 0, 0), 0xFFFFFFu);
    EXPECT_EQ(At(turned, 550, 500), 0x102030u);
}
