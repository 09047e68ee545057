/*
 * Applies each numbered colour variant to a plain picture and measures saturation, brightness and
 * hue. The limits are loose, so they fix the direction and rough size of a change and not exact
 * colours.
 */
#include "frame/composition/ColorVariant.h"
#include "platform/picture/ColorOps.h"
#include "platform/picture/PictureFixtures.h"

#include <QColor>
#include <algorithm>
#include <gtest/gtest.h>

using namespace platform;
using namespace platform::test;

namespace {

constexpr QRgb kSkin = 0xF0C8AA, kHair = 0x6E4628;

// Largest channel less the smallest, as a measure of saturation: kSkin gives 240 - 170 = 70.
int Chroma(QRgb c) {
    return std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)});
}

double HueOf(QRgb c) {
    return QColor::fromRgb(c).hueF() * 360.0;
}

} // namespace

// The colour variants of the parts: each must move the picture the described way.
TEST(ColorVariantTest, StrongerSkinVariantMarkedlyRaisesSaturation) {
    Picture p = Solid(4, 4, kSkin);
    ASSERT_EQ(frame::ApplyColorVariant(p, 1), kImagingOk);
    const QRgb c = At(p, 1, 1);
    // 70 * 6 / 5 = 84, so a rise of at least a fifth is required while the brightness stays within
    // 4.
    EXPECT_GE(Chroma(c), Chroma(kSkin) * 6 / 5) << std::hex << c;
    EXPECT_NEAR(Lum(c), Lum(kSkin), 4);
}

TEST(ColorVariantTest, LighterSkinVariantIsBrighterAndSlightlyHueShifted) {
    Picture p = Solid(4, 4, kSkin);
    ASSERT_EQ(frame::ApplyColorVariant(p, 2), kImagingOk);
    const QRgb c = At(p, 0, 0);
    EXPECT_GT(Lum(c), Lum(kSkin) + 10);
    // The hue is measured against the brightening alone.
    Picture brighterOnly = Solid(1, 1, kSkin);
    ASSERT_EQ(GammaCorrect(brighterOnly, 400), kImagingOk);
    const double shift = HueOf(c) - HueOf(At(brighterOnly, 0, 0));
    // The hue must fall, by less than 20 degrees. A hue that dropped past 0 would wrap round to
    // nearly 360 and fail here.
    EXPECT_LT(shift, 0.0);
    EXPECT_GT(shift, -20.0);
}

TEST(ColorVariantTest, DarkerHairAndGreyHairVariants) {
    Picture dark = Solid(2, 2, kHair);
    ASSERT_EQ(frame::ApplyColorVariant(dark, 3), kImagingOk);
    EXPECT_NEAR(Lum(At(dark, 0, 0)), Lum(kHair) / 2, 2);

    Picture grey = Solid(2, 2, kHair);
    ASSERT_EQ(frame::ApplyColorVariant(grey, 4), kImagingOk);
    const QRgb c = At(grey, 1, 1);
    EXPECT_TRUE(IsGrayRgb(c)) << std::hex << c;
    EXPECT_GT(Lum(c), Lum(kHair) + 40);
}
