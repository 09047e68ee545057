/*
 * Compares the intensity stretch with ImageMagick's auto-level on a hand-made strip and two dull,
 * green-tinted photographs. Each image goes through the external tool and through the filter, and
 * the two results may differ by one level per channel. The extremes over all channels must also
 * reach 0 and 255. Without the tools the test is skipped.
 */
#include "../PictureFixtures.h"
#include "platform/picture/Filters.h"
#include "platform/picture/ImagingError.h"
#include "support/IndependentTools.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::test;

namespace {

// A dull greenish photograph: the plasma squeezed into a narrow band of levels with a green cast.
QImage DullGreenPhoto(int width, int height) {
    QImage image = testing_support::PhotoLike(width, height);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            // Each channel is squeezed into 40 levels: red 95..135, green 140..180 and blue
            // 85..125. Blue sets the low end and green the high end.
            image.setPixel(
                x, y, qRgb(95 + qRed(c) * 40 / 255, 140 + qGreen(c) * 40 / 255, 85 + qBlue(c) * 40 / 255));
        }
    }
    return image;
}

} // namespace

TEST(StretchIntensityAgainstTools, MatchesImageMagicksAutoLevelWithoutBreakingColoursApart) {
    if (!testing_support::HaveImageTools()) {
        GTEST_SKIP() << "ImageMagick or python3-pil is not installed";
    }
    QImage strip(13, 1, QImage::Format_RGB32);
    for (int x = 0; x < 13; ++x) {
        // Levels run from 90 in blue to 174 in green, so the first pixel (100, 170, 90) stretches
        // to about (30, 243, 0).
        strip.setPixel(x, 0, qRgb(100 + x, 170 + x % 5, 90 + 2 * x)); // brightness 139..149
    }
    for (const QImage& photo : {strip, DullGreenPhoto(31, 17), DullGreenPhoto(11, 9)}) {
        ASSERT_FALSE(photo.isNull());
        const QImage theirs =
            testing_support::ThroughTool(testing_support::kImageMagick, {"IN", "-auto-level", "OUT"}, photo);
        // The loops below read both images at the same positions, so a size mismatch has to end
        // the test.
        ASSERT_EQ(theirs.size(), photo.size());
        Picture ours(photo, 24);
        ASSERT_EQ(StretchIntensity(ours), kImagingOk);
        int worst = 0, lowest = 255, highest = 0;
        for (int y = 0; y < photo.height(); ++y) {
            for (int x = 0; x < photo.width(); ++x) {
                const QRgb a = ours.pixels().pixel(x, y), b = theirs.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
                lowest = std::min({lowest, qRed(a), qGreen(a), qBlue(a)});
                highest = std::max({highest, qRed(a), qGreen(a), qBlue(a)});
            }
        }
        EXPECT_LE(worst, 1) << photo.width() << "x" << photo.height(); // ImageMagick rounds in 16 bits
        // Taken over the three channels together. Stretching each channel by itself would reach 0
        // and 255 as well, so it is the comparison above that proves the colours keep their
        // relation.
        EXPECT_EQ(lowest, 0);
        EXPECT_EQ(highest, 255);
    }
}
