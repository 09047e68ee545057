#include "palette/ThumbnailCompose.h"
#include "common/Category.h"
#include "frame/composition/ColorVariant.h"
#include "frame/state/LayerOrder.h"
#include "palette/PaletteTables.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kBlack = 0xff000000;

platform::Picture Filled(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return platform::Picture(image, 24);
}

// A candidate whose part fills the box (2, 2, 4 x 4) of a 10 x 10 picture.
palette::ThumbSlot Candidate(QRgb colour) {
    palette::ThumbSlot slot;
    slot.Mask = Filled(10, 10, kWhite);
    slot.Main = Filled(10, 10, kBlack);
    for (int y = 2; y < 6; ++y) {
        for (int x = 2; x < 6; ++x) {
            slot.Mask.pixels().setPixel(x, y, kBlack);
            slot.Main.pixels().setPixel(x, y, colour);
        }
    }
    slot.FileNo = 1601;
    return slot;
}

class ThumbnailComposeTest : public ::testing::Test {
protected:
    void SetUp() override { frame::ResetLayerOrder(portrait); }

    palette::ThumbnailScene Scene(int category, int mode, int colorMode = 0) {
        return {portrait, smallParts, settings, base, category, mode, colorMode};
    }

    frame::PortraitState portrait;
    frame::PartPictureArray smallParts;
    frame::Options settings;
    platform::Picture base = Filled(40, 40, kWhite);
    const QRgb red = qRgb(200, 30, 30);
};

TEST_F(ThumbnailComposeTest, SinglePartInThePalettesColour) {
    EXPECT_TRUE(palette::DrawThumbnail(Scene(13, palette::kOneThirdAlone), palette::ThumbSlot{}).IsNull());

    const platform::Picture own = palette::DrawThumbnail(Scene(13, palette::kMiddleRowAlone), Candidate(red));
    EXPECT_EQ(own.pixels().pixel(3, 3), red);
    EXPECT_EQ(own.pixels().pixel(0, 0), kWhite);

    platform::Picture variant = Filled(1, 1, red);
    ASSERT_EQ(frame::ApplyColorVariant(variant, 4), platform::kImagingOk);
    const platform::Picture grey =
        palette::DrawThumbnail(Scene(3, palette::kOneThirdAlone, 4), Candidate(red));
    EXPECT_EQ(grey.pixels().pixel(3, 3), variant.pixels().pixel(0, 0));
}

TEST_F(ThumbnailComposeTest, StretchedHairGrowsFromTheOrigin) {
    portrait.Parts_Small[common::kHairstyleCategory] = {1, 0, 0, 0, 0, 10, 10, 8, 0, 0, 0, 0, 0};
    const platform::Picture thumbnail =
        palette::DrawThumbnail(Scene(3, palette::kOneThirdAlone), Candidate(red));
    // On a blank as large as the part's own thumbnail, not on the whole base, so that the
    // cell shows it as large as the unstretched parts.
    ASSERT_EQ(thumbnail.pixels().size(), QSize(10, 10));
    // 10 wide resampled to 18 from x = -4: the box 2..5 lands about 0..6.
    EXPECT_EQ(thumbnail.pixels().pixel(1, 3), red);
    EXPECT_EQ(thumbnail.pixels().pixel(8, 3), kWhite);
}

// Fault mended: a resized layer pair was resampled layer by layer and the picture laid with XOR, so
// the edges of the stretched candidate and of the reduced user image showed colours that neither
// they nor the white blank have (the user image's pixels just outside its mask inverted). Every
// pixel of the overlay is now a part's colour or the blank's.
TEST_F(ThumbnailComposeTest, ResizedPartsShowOnlyTheirColoursOnTheBlank) {
    const QRgb teal = qRgb(0, 150, 150);
    // The portrait's user image: a disc of 30 x 30, its picture teal inside and grey outside.
    QImage mask(30, 30, QImage::Format_RGB32);
    mask.fill(kWhite);
    QImage main(30, 30, QImage::Format_RGB32);
    main.fill(qRgb(90, 90, 90));
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            if ((x - 14.5) * (x - 14.5) + (y - 14.5) * (y - 14.5) < 13 * 13) {
                mask.setPixel(x, y, kBlack);
                main.setPixel(x, y, teal);
            }
        }
    }
    portrait.Parts_Big[common::kUserImageCategory].FileNo = 1;
    portrait.Parts_Small[common::kUserImageCategory] = {1, 20, 20, 0, 0, 30, 30, 0, 0, 0, 0, 0, 0};
    smallParts[frame::MaskIndex(common::kUserImageCategory)] = platform::Picture(mask, 24);
    smallParts[frame::MainIndex(common::kUserImageCategory)] = platform::Picture(main, 24);
    settings.OverlayPartFlags[common::kUserImageCategory] = -1;
    // The candidate, a hairstyle stretched from 10 x 10 to 17 x 13.
    portrait.Parts_Small[common::kHairstyleCategory] = {1, 5, 5, 0, 0, 10, 10, 7, 3, 0, 0, 0, 0};

    const QImage thumbnail = palette::DrawThumbnail(Scene(3, palette::kOverlay), Candidate(red)).pixels();
    int strays = 0;
    for (int y = 0; y < thumbnail.height(); ++y) {
        for (int x = 0; x < thumbnail.width(); ++x) {
            const QRgb pixel = thumbnail.pixel(x, y);
            strays += pixel != kWhite && pixel != red && pixel != (teal | kBlack);
        }
    }
    EXPECT_EQ(strays, 0);
    EXPECT_EQ(thumbnail.pixel(24, 24), teal | kBlack);
    EXPECT_EQ(thumbnail.pixel(7, 7), red);
}

// The overlay is the portrait at one third of its canvas, not the whole blank base, whose
// wide picture would leave the portrait small in a corner of the fitted cell.
TEST_F(ThumbnailComposeTest, OverlayIsAThirdOfThePortraitsCanvas) {
    portrait.CanvasWidth = 90;
    portrait.CanvasHeight = 60;
    portrait.Parts_Small[common::kMouthCategory] = {1, 12, 5, 2, 2, 4, 4, 0, 0, 0, 0, 0, 0};
    const platform::Picture thumbnail = palette::DrawThumbnail(Scene(13, palette::kOverlay), Candidate(red));
    EXPECT_EQ(thumbnail.pixels().size(), QSize(30, 20));
    EXPECT_EQ(thumbnail.pixels().pixel(13, 6), red);
}

TEST_F(ThumbnailComposeTest, OverlayDrawsEyesTwiceAndTickedPartsOnly) {
    portrait.Parts_Small[common::kRightEyeCategory] = {1, 20, 10, 2, 2, 4, 4, 0, 0, 0, 0, 0, 0};
    portrait.Parts_Small[common::kLeftEyeCategory] = {1, 5, 10, 2, 2, 4, 4, 0, 0, 0, 0, 0, 0};
    // A mouth in the portrait, drawn only when ticked.
    portrait.Parts_Big[common::kMouthCategory].FileNo = 1601;
    portrait.Parts_Small[common::kMouthCategory] = {1, 12, 30, 2, 2, 4, 4, 0, 0, 0, 0, 0, 0};
    const palette::ThumbSlot mouth = Candidate(qRgb(10, 200, 10));
    smallParts[frame::MaskIndex(13)] = mouth.Mask;
    smallParts[frame::MainIndex(13)] = mouth.Main;

    platform::Picture thumbnail = palette::DrawThumbnail(Scene(11, palette::kOverlay), Candidate(red));
    EXPECT_EQ(thumbnail.pixels().pixel(21, 11), red);
    EXPECT_EQ(thumbnail.pixels().pixel(6, 11), red);
    EXPECT_EQ(thumbnail.pixels().pixel(13, 31), kWhite);

    settings.OverlayPartFlags[13] = -1;
    thumbnail = palette::DrawThumbnail(Scene(11, palette::kOverlay), Candidate(red));
    EXPECT_EQ(thumbnail.pixels().pixel(13, 31), qRgb(10, 200, 10));
}

TEST_F(ThumbnailComposeTest, OptionCandidatesMoveWithThePortraitsOptionPart) {
    portrait.OptionPreviewX = 2;
    portrait.OptionPreviewY = 2;
    portrait.OptionPreviewPosX = 7; // moved 5 right
    portrait.OptionPreviewPosY = 2;
    palette::ThumbSlot slot = Candidate(red);
    slot.X = 2;
    slot.Y = 2;
    slot.Width = 4;
    slot.Height = 4;
    const platform::Picture thumbnail = palette::DrawThumbnail(Scene(17, palette::kOverlay), slot);
    EXPECT_EQ(thumbnail.pixels().pixel(3, 3), kWhite);
    EXPECT_EQ(thumbnail.pixels().pixel(8, 3), red);
}

TEST_F(ThumbnailComposeTest, StepsMoveFinishedThumbnails) {
    palette::ThumbnailRow row;
    for (int i = 0; i < palette::kSlotCount; ++i) {
        row[static_cast<size_t>(i)] = Filled(1, 1, qRgb(i, 0, 0));
    }
    std::vector<int> drawn;
    const auto draw = [&drawn](int slot) {
        drawn.push_back(slot);
        return Filled(1, 1, qRgb(99, 0, 0));
    };
    palette::UpdateThumbnailRow(row, palette::PageStep::Forward, draw);
    EXPECT_EQ(qRed(row[0].pixels().pixel(0, 0)), 1);
    EXPECT_EQ(qRed(row[3].pixels().pixel(0, 0)), 4);
    palette::UpdateThumbnailRow(row, palette::PageStep::Back, draw);
    EXPECT_EQ(qRed(row[1].pixels().pixel(0, 0)), 1);
    EXPECT_EQ(qRed(row[4].pixels().pixel(0, 0)), 4);
    EXPECT_EQ(drawn, (std::vector<int>{4, 0}));
}

} // namespace
