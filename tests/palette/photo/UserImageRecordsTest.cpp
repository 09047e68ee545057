/*
 * Checks how user images are numbered, stored and deleted, and the rules for their size, colour
 * depth and preview. The record tests build a small database, change it through the shared data
 * control and read it back with StoredRows, which requeries and leaves the cursor past the last
 * row. Throughout, the first row alone carries the number of images in FileCnt, and the other rows
 * hold null there. The rule tests at the end need no database.
 */
#include "palette/UserImageRecords.h"
#include "PhotoFixture.h"
#include "palette/UserImagePreview.h"
#include "platform/data/DataError.h"
#include "platform/data/PictureCodec.h"
#include "platform/picture/ImagingError.h"

using palette::DeleteUserImage;
using palette::NextImageNumber;
using palette::RegisterUserImage;

class UserImageRecordsTest : public PhotoFixture {};

TEST_F(UserImageRecordsTest, FirstImageIsNumberOneAndCountsItself) {
    MakeDatabase({});
    EXPECT_EQ(NextImageNumber(photos.Recordset()), 1);
    const QString main = PictureFile("face.png", 40, 30);
    const QString mask = PictureFile("face mask.png", 40, 30, Qt::black);
    ASSERT_EQ(RegisterUserImage(photos, 1, main, mask), platform::kImagingOk);
    EXPECT_EQ(StoredRows(), (RowList{{1, 1}}));
    platform::Recordset& rows = photos.Recordset();
    rows.MoveFirst();
    EXPECT_EQ(rows.Field(u"PictureID").ToInt16(), 2);
    EXPECT_EQ(rows.Field(u"X").ToInt16(), 0);
    EXPECT_EQ(rows.Field(u"Y").ToInt16(), 0);
    EXPECT_EQ(rows.Field(u"Width").ToInt16(), 40);
    EXPECT_EQ(rows.Field(u"Height").ToInt16(), 30);
    EXPECT_EQ(rows.Field(u"who_main").ToText(), main);
    EXPECT_EQ(rows.Field(u"who_mask").ToText(), mask);
    // The row holds the pictures themselves as well as their file names, so they are decoded and
    // compared by size and pixel.
    const platform::Picture stored = platform::DecodePicture(rows.Field(u"photo_main").ToBytes());
    EXPECT_EQ(stored.Width(), 40);
    EXPECT_EQ(stored.pixels().pixel(3, 3), qRgb(255, 0, 0));
    EXPECT_EQ(platform::DecodePicture(rows.Field(u"photo_mask").ToBytes()).pixels().pixel(0, 0),
              qRgb(0, 0, 0));
    EXPECT_TRUE(rows.Field(u"PairFile").IsNull());
}

TEST_F(UserImageRecordsTest, NumbersContinueAfterTheHighestAndTheCountStaysOnTheFirstRow) {
    MakeDatabase({1, 5});
    // The next number is the highest plus one, 5 + 1 = 6, not the count plus one, which would give
    // 3.
    EXPECT_EQ(NextImageNumber(photos.Recordset()), 6);
    ASSERT_EQ(RegisterUserImage(photos, 6, PictureFile("a.png", 8, 8), PictureFile("b.png", 8, 8)),
              platform::kImagingOk);
    EXPECT_EQ(StoredRows(), (RowList{{1, 3}, {5, std::nullopt}, {6, std::nullopt}}));
}

TEST_F(UserImageRecordsTest, AFileThatCannotBeLoadedWritesNothing) {
    MakeDatabase({1});
    // The main picture is good and only the mask is missing. Half a pair must leave neither a new
    // row nor a raised count.
    const auto error = RegisterUserImage(photos, 2, PictureFile("a.png", 8, 8), folder.filePath("gone.png"));
    EXPECT_NE(error, platform::kImagingOk);
    EXPECT_EQ(StoredRows(), (RowList{{1, 1}}));
}

TEST_F(UserImageRecordsTest, DeletingMovesTheCountToTheNewFirstRow) {
    MakeDatabase({1, 5, 6});
    // DeleteUserImage takes the control's current row, so the cursor is placed before each
    // deletion. The count goes from 3 on image 1 to 2 on image 5, then to 1 when image 6 goes.
    photos.Recordset().MoveFirst();
    DeleteUserImage(photos);
    EXPECT_EQ(StoredRows(), (RowList{{5, 2}, {6, std::nullopt}}));
    photos.Recordset().MoveLast();
    DeleteUserImage(photos);
    EXPECT_EQ(StoredRows(), (RowList{{5, 1}}));
    photos.Recordset().MoveFirst();
    DeleteUserImage(photos);
    EXPECT_EQ(StoredRows(), RowList{});
    // Nothing left to delete: refused, nothing changes.
    EXPECT_THROW(DeleteUserImage(photos), platform::DataError);
}

// The limit of 575 x 395 is inclusive, and one pixel too many in either direction alone is enough
// to fail.
TEST(UserImageRulesTest, LargestCanvasIsTheLimit) {
    struct Case {
        int width, height;
        bool fits;
    } const cases[] = {{575, 395, true}, {576, 395, false}, {575, 396, false}, {1, 1, true}};
    for (const Case& c : cases) {
        platform::Picture picture;
        ASSERT_EQ(picture.CreateBlank(c.width, c.height, 24), platform::kImagingOk);
        EXPECT_EQ(palette::FitsLargestCanvas(picture), c.fits) << c.width << "x" << c.height;
    }
}

// At 8 bits the palette decides: grey stays at 8, colour goes to 24. The 4-bit case keeps its
// depth even with a red and blue palette.
TEST(UserImageRulesTest, StoredDepthKeepsMonochromeAndGreyAndTakesColourToTwentyFourBits) {
    struct Case {
        int bits;
        bool grey;
        int stored;
    } const cases[] = {{1, true, 1},   {4, false, 4},   {8, true, 8},
                       {8, false, 24}, {16, false, 24}, {32, false, 24}};
    for (const Case& c : cases) {
        platform::Picture picture;
        ASSERT_EQ(picture.CreateBlank(4, 4, 24), platform::kImagingOk);
        picture.SetBits(c.bits);
        // Only depths up to 8 bits use a palette; a grey one needs an entry for each value, such
        // as 1 << 8 = 256.
        if (c.bits <= 8) {
            picture.SetPalette(c.grey ? platform::GrayPalette(1 << c.bits)
                                      : QVector<QRgb>{qRgb(255, 0, 0), qRgb(0, 0, 255)});
        }
        palette::SetSaveFactar(picture);
        EXPECT_EQ(picture.Bits(), c.stored) << c.bits;
    }
}

// For a 100 x 100 picture in 207 x 155, full width would need a height of 207, so the height of
// 155 is used and the left edge is (207 - 155) / 2 = 26. A 400 x 100 picture takes the full width
// and is 207 * 100 / 400 = 51.75 high, rounded to 52.
TEST(UserImagePreviewTest, FitsAcrossOrDownAndCentres) {
    struct Case {
        double w, h;
        int bw, bh;
        QRect expected;
    } const cases[] = {
        {207, 155, 100, 100, QRect(26, 0, 155, 155)}, // tall enough: full height, centred across
        {207, 155, 400, 100, QRect(0, 52, 207, 52)},  // wide: full width, centred down (51.75)
        {200, 100, 200, 100, QRect(0, 0, 200, 100)},  // exact fit counts as fitting across
        {207.5, 155.5, 1, 1, QRect(26, 0, 156, 156)}, // control size rounded half to even first
    };
    for (const Case& c : cases) {
        EXPECT_EQ(palette::PreviewRect(c.w, c.h, c.bw, c.bh), c.expected) << c.bw << "x" << c.bh;
    }
}
