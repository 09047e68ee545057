/*
 * Checks the drawing of a single part, turned or widened, on a small picture of its own, and then
 * the recolouring of part pictures. The drawing test reads single pixels placed where only the
 * right geometry and layers give the expected colour. The colour tests share one strip that
 * repeats the same patches for each variant; it is compared with a stored golden and, row against
 * row, with the effect each variant should have.
 */
#include "frame/composition/PartDrawing.h"
#include "CompositionFixture.h"
#include "Golden.h"
#include "common/Category.h"
#include "frame/composition/ColorVariant.h"

namespace {

using frame::PartRecord;

// The drag image of a selected part is drawn onto a picture of its own at (0, 0).
TEST_F(CompositionFixture, DragImageTakesTheLayersAskedFor) {
    PartRecord& eye = Place(common::kRightEyeCategory);
    eye.Angle = 9000; // a quarter turn is exact
    platform::Picture onWhite;
    ASSERT_EQ(onWhite.CreateBlank(40, 16, 24), platform::kImagingOk);
    ASSERT_EQ(onWhite.Fill(0xFFFFFFFFu), platform::kImagingOk);
    // Each drawing starts from its own copy of the white sheet, so that nothing drawn before it
    // can satisfy a later check.
    platform::Picture maskOnly = onWhite;
    ASSERT_EQ(frame::DrawRotatedPart(11, state.Parts_Big, pictures.Part_Lead, maskOnly, {0, 0, 0, 0},
                                     frame::PartLayers::Mask),
              platform::kImagingOk);
    // 40 x 16 turned about its centre covers the middle 16 columns.
    EXPECT_EQ(At(maskOnly, 20, 8), 0u);
    // Turned about its centre at x = 20, the part covers x from 12 to 27. The unturned part would
    // have reached x = 2, so white here proves the rotation.
    EXPECT_EQ(At(maskOnly, 2, 8), kWhite);

    platform::Picture both = onWhite;
    ASSERT_EQ(frame::DrawRotatedPart(11, state.Parts_Big, pictures.Part_Lead, both, {0, 0, 0, 0},
                                     frame::PartLayers::Both),
              platform::kImagingOk);
    EXPECT_EQ(At(both, 20, 8), ColourOf(11));

    platform::Picture scaled = onWhite;
    eye.Angle = 0;
    // The width becomes 40 + 20 = 60. The pixel at x = 55 is painted only if the size change is
    // applied, as the unscaled part ends at x = 39.
    eye.DeltaW = 20;
    ASSERT_EQ(scaled.CreateBlank(60, 16, 24), platform::kImagingOk);
    ASSERT_EQ(scaled.Fill(0xFFFFFFFFu), platform::kImagingOk);
    ASSERT_EQ(frame::DrawScaledPart(11, state.Parts_Big, pictures.Part_Lead, scaled, {0, 0, 0, 0}),
              platform::kImagingOk);
    EXPECT_EQ(At(scaled, 55, 8), ColourOf(11));
}

// A strip of skin, hair and grey patches, once per variant 0..5.
platform::Picture VariantStrip() {
    QImage patches(60, 20, QImage::Format_RGB32);
    patches.fill(Qt::black);
    for (int x = 0; x < 20; ++x) {
        for (int y = 0; y < 20; ++y) {
            patches.setPixel(x, y, qRgb(240, 200, 170));
            patches.setPixel(x + 20, y, qRgb(150, 90, 40));
            // The last patch is grey in its upper half and black in its lower half, so one column
            // can test both.
            patches.setPixel(x + 40, y, y < 10 ? qRgb(128, 128, 128) : qRgb(0, 0, 0));
        }
    }
    QImage strip(60, 20 * 6, QImage::Format_RGB32);
    for (int variant = 0; variant <= 5; ++variant) {
        // Each round starts from the untouched patches; otherwise the effects of the variants
        // would add up down the strip.
        platform::Picture picture(patches, 24);
        EXPECT_EQ(frame::ApplyColorVariant(picture, variant), platform::kImagingOk);
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 60; ++x) {
                strip.setPixel(x, variant * 20 + y, picture.pixels().pixel(x, y));
            }
        }
    }
    return platform::Picture(strip, 24);
}

TEST(ColorVariant, EachVariantHasItsEffect) {
    const platform::Picture strip = VariantStrip();
    // The golden allows a channel to be off by 1. The relations below are checked as well, so they
    // still guard each variant's meaning when the golden is written anew.
    EXPECT_TRUE(MatchesGolden(QStringLiteral("color_variants"), strip, 1));
    const QImage& p = strip.pixels();
    // Gives a line in the upper half of a variant's 20-line band: variant 3 gives 65, and adding
    // 10 lands at 75, in the black half of the last patch.
    auto row = [](int variant) { return variant * 20 + 5; };
    const QColor skin = p.pixel(5, row(0));
    const QColor hair = p.pixel(25, row(0));
    EXPECT_EQ(p.pixel(5, row(5)), p.pixel(5, row(0)));                           // 5: as drawn
    EXPECT_GT(QColor(p.pixel(5, row(1))).hsvSaturation(), skin.hsvSaturation()); // 1: stronger colour
    EXPECT_GT(QColor(p.pixel(5, row(2))).value(), skin.value());                 // 2: lighter
    // The hair patch has red 150, so variant 3 must give exactly 75.
    EXPECT_EQ(QColor(p.pixel(25, row(3))).red(), hair.red() / 2);                // 3: darker
    const QColor grey = p.pixel(25, row(4));                                     // 4: grey, lighter
    EXPECT_EQ(grey.red(), grey.green());
    EXPECT_EQ(grey.green(), grey.blue());
    EXPECT_EQ(p.pixel(45, row(3) + 10), qRgb(0, 0, 0)); // black stays black, so the part keeps its outline
}

TEST(ColorVariant, OtherVariantsAndEmptyPicturesChangeNothing) {
    platform::Picture picture = VariantStrip();
    const QImage before = picture.pixels();
    // Unknown numbers count as success and leave the picture alone. The same picture goes through
    // every round, so a change made by one variant would also fail the later ones.
    for (int variant : {0, 5, 7, -1}) {
        EXPECT_EQ(frame::ApplyColorVariant(picture, variant), platform::kImagingOk);
        EXPECT_EQ(picture.pixels(), before) << variant;
    }
    platform::Picture empty;
    EXPECT_EQ(frame::ApplyColorVariant(empty, 3), platform::kImagingOk);
    EXPECT_TRUE(empty.IsNull());
}

} // namespace
