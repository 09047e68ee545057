/*
 * Checks Flip and Reverse pixel by pixel against a picture of distinct colours, and that both
 * refuse a null picture.
 */
#include "platform/picture/Mirror.h"
#include "PictureFixtures.h"
#include "platform/picture/ImagingError.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::test;

TEST(MirrorTest, FlipTurnsRowsAndReverseTurnsColumns) {
    const Picture original = Numbered(5, 3);
    Picture flipped = original, reversed = original;
    ASSERT_EQ(Flip(flipped), platform::kImagingOk);
    ASSERT_EQ(Reverse(reversed), platform::kImagingOk);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            // With three rows, row 0 of the flipped picture must hold row 2 of the original, while
            // row 1 stays put.
            EXPECT_EQ(At(flipped, x, y), At(original, x, 2 - y));
            EXPECT_EQ(At(reversed, x, y), At(original, 4 - x, y));
        }
    }
    Picture empty;
    EXPECT_EQ(Flip(empty), kImagingNoBitmap);
    EXPECT_EQ(Reverse(empty), kImagingNoBitmap);
}
