/*
 * Checks what the preview shows, from the drawing of copies on a sheet image to the window around
 * it, and the burning of text stamps into a picture. The drawing functions work directly on the
 * picture they are given, so the tests fill one with a plain colour, run the function and count
 * pixels of an exact colour. The window tests add the sheet file and the print values, both of
 * which have to be in place before the form loads.
 */
#include "PrintingFixture.h"
#include "frame/composition/StampBurn.h"
#include "platform/picture/ImageFile.h"
#include "platform/ui/ImageControl.h"
#include "printing/PreviewSheet.h"
#include "printing/ui/previewform.h"

namespace printing {
namespace {

// The pixels are held in 32 bits whatever the depth; bits is only the depth the picture declares.
platform::Picture Filled(int width, int height, QRgb colour, int bits = 24) {
    QImage pixels(width, height, QImage::Format_RGB32);
    pixels.fill(colour);
    return platform::Picture(pixels, bits);
}

// QRect::bottom() and right() are the last row and column inside the area, hence <=. The area is
// not clipped, so it must lie within the image.
int CountPixels(const QImage& image, QRgb colour, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += image.pixel(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

TEST(DrawPreviewSheet, CopiesLandInTheirCellsAndWhiteLeavesThePaper) {
    platform::Picture paper = Filled(400, 574, qRgb(255, 255, 255));
    // Black with a white right half: only the black half may mark the paper.
    platform::Picture picture = Filled(20, 10, qRgb(0, 0, 0));
    for (int y = 0; y < 10; ++y) {
        for (int x = 10; x < 20; ++x) {
            picture.pixels().setPixel(x, y, qRgb(255, 255, 255));
        }
    }
    // 2 px per mm: 20 x 10 mm cells are 40 x 20 px at 20 px, 5 mm gaps are 10 px.
    ASSERT_EQ(DrawPreviewSheet(paper, picture, Values(10, 10, 20, 10, 5, 5, 2, 2), {200, 287}, false),
              QString());
    const QImage& sheet = paper.pixels();
    // Steps are cell plus gap: 20 + 40 + 10 = 70 across and 20 + 20 + 10 = 50 down.
    const QRect cells[] = {{20, 20, 40, 20}, {70, 20, 40, 20}, {20, 50, 40, 20}, {70, 50, 40, 20}};
    int white = CountPixels(sheet, qRgb(255, 255, 255), sheet.rect());
    for (const QRect& cell : cells) {
        // Resampling may blend the one column where black meets white.
        EXPECT_GE(CountPixels(sheet, qRgb(0, 0, 0), cell.adjusted(0, 0, -20, 0)), 19 * 20);
        // The right half is 20 columns wide. Leaving out the first, which may be blended, 19
        // columns of 20 rows have to be pure white.
        EXPECT_EQ(CountPixels(sheet, qRgb(255, 255, 255), cell.adjusted(21, 0, 0, 0)), 19 * 20);
        // Taking each cell's own white off the total leaves the white outside the cells, which
        // must be the whole sheet less four cells of 40 x 20.
        white -= CountPixels(sheet, qRgb(255, 255, 255), cell);
    }
    EXPECT_EQ(white, 400 * 574 - 4 * 40 * 20); // nothing outside the cells changed
}

TEST(DrawPreviewSheet, LandscapeTurnsThePaperFirst) {
    platform::Picture paper = Filled(400, 574, qRgb(255, 255, 255));
    // The page is given already turned, 287 x 200 mm, while the paper is still upright at 400 x
    // 574. After the turn it is 574 x 400, so both directions keep 2 px per mm.
    ASSERT_EQ(DrawPreviewSheet(paper, Filled(10, 10, qRgb(0, 0, 0)), Values(0, 0, 0, 0, 0, 0, 1, 1),
                               {287, 200}, true),
              QString());
    EXPECT_EQ(paper.Width(), 574);
    // The fit fills the height of the turned paper: 400 x 400 px.
    EXPECT_EQ(CountPixels(paper.pixels(), qRgb(0, 0, 0), paper.pixels().rect()), 400 * 400);
}

TEST(DrawPreviewSheet, APalettePictureIsCombinedInColour) {
    platform::Picture paper = Filled(100, 100, qRgb(255, 255, 255));
    platform::Picture grey = Filled(4, 4, qRgb(0, 0, 0), 8);
    grey.SetPalette(platform::GrayPalette());
    // 100 px stand for 100 mm, so the 10 x 10 mm cell covers 10 x 10 px. All 100 must turn black
    // although the picture declares 8 bits and the paper 24.
    ASSERT_EQ(DrawPreviewSheet(paper, grey, Values(0, 0, 10, 10, 0, 0, 1, 1), {100, 100}, false), QString());
    EXPECT_EQ(CountPixels(paper.pixels(), qRgb(0, 0, 0), paper.pixels().rect()), 100);
}

// The function reports by its return value: an empty text means drawn, and a text says why not.
TEST(DrawPreviewSheet, NoPictureIsAFailureDescription) {
    platform::Picture paper = Filled(100, 100, qRgb(255, 255, 255));
    EXPECT_FALSE(
        DrawPreviewSheet(paper, platform::Picture(), Values(0, 0, 0, 0, 0, 0, 1, 1), {100, 100}, false)
            .isEmpty());
}

class PreviewFormTest : public PrintingFixture {};

TEST_F(PreviewFormTest, ShowsTheShippedSheetWithTheCopies) {
    // The form reads its paper from this file while loading, so it has to be saved first.
    ASSERT_EQ(platform::Save(Filled(400, 574, qRgb(255, 255, 255)),
                             folder.filePath(QStringLiteral("format.bmp")), 6, 24, 0, 0),
              platform::kImagingOk);
    Printermodule(session).Values = Values(10, 10, 0, 0, 5, 5, 3, 2);
    previewform form(session, nullptr, Filled(575, 395, qRgb(200, 30, 30)));
    form.Form_Load();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("印刷プレビュー"));
    EXPECT_TRUE(Messages().isEmpty());
    ASSERT_TRUE(form.previewimg->HasBitmap());
    // The copies are scaled and set on the paper, so only the presence of their exact colour is
    // asked for, not a number of pixels.
    EXPECT_GT(CountPixels(form.previewimg->Bitmap().pixels(), qRgb(200, 30, 30), QRect(0, 0, 400, 574)), 0);
    form.grab().save(QStringLiteral(PRINTING_ARTEFACT_DIR "/preview.png"));
}

// No sheet file is written here. Loading reports that once and carries on with an empty preview.
TEST_F(PreviewFormTest, AMissingSheetIsReportedAndTheWindowStillOpens) {
    Printermodule(session).Values = Values(0, 0, 0, 0, 0, 0, 1, 1);
    previewform form(session, nullptr, Filled(10, 10, qRgb(0, 0, 0)));
    form.Form_Load();
    EXPECT_EQ(Messages().size(), 1);
    EXPECT_FALSE(form.previewimg->HasBitmap());
}

// Splits the box into the record's 16-bit fields, so coordinates must fit that range. shown is -1
// for a visible stamp and 0 for a hidden one.
frame::StampRecord Stamp(const QString& text, QRect box, int16_t shown) {
    frame::StampRecord stamp;
    stamp.Text = text;
    stamp.TextLeft = static_cast<int16_t>(box.x());
    stamp.TextTop = static_cast<int16_t>(box.y());
    stamp.TextWidth = static_cast<int16_t>(box.width());
    stamp.TextHeight = static_cast<int16_t>(box.height());
    stamp.Shown = shown;
    return stamp;
}

TEST(BurnStamps, OnlyShownStampsAreWrittenInsideTheirBoxes) {
    platform::Picture picture = Filled(200, 100, qRgb(255, 255, 255));
    frame::StampTable stamps{};
    stamps[1] = Stamp(QStringLiteral("ABC"), {20, 10, 60, 30}, -1);
    stamps[3] = Stamp(QStringLiteral("XYZ"), {120, 60, 60, 30}, 0);
    const frame::StampTable before = stamps;
    frame::BurnStamps(picture, stamps);
    const QImage& pixels = picture.pixels();
    const int white = CountPixels(pixels, qRgb(255, 255, 255), pixels.rect());
    EXPECT_LT(CountPixels(pixels, qRgb(255, 255, 255), QRect(20, 10, 60, 30)), 60 * 30);
    // The non-white pixels of the box added to all white ones give the 200 x 100 picture. That
    // holds only if nothing outside the first box changed, so it also proves the hidden stamp was
    // left out.
    EXPECT_EQ(white + 60 * 30 - CountPixels(pixels, qRgb(255, 255, 255), QRect(20, 10, 60, 30)), 200 * 100);
    EXPECT_EQ(stamps, before) << "the font defaults are drawn, not stored";
    // No font name and no size draw as the design font at 12 points.
    frame::StampTable named = stamps;
    named[1].FontName = QStringLiteral("ＭＳ Ｐゴシック");
    named[1].FontSize = 12;
    platform::Picture withNamedFont = Filled(200, 100, qRgb(255, 255, 255));
    frame::BurnStamps(withNamedFont, named);
    // Equal pixels show that the empty font fields were drawn with exactly these defaults.
    EXPECT_EQ(withNamedFont.pixels(), pixels);
}

TEST(BurnStamps, ABoxPastTheEdgeIsCutThere) {
    platform::Picture picture = Filled(50, 20, qRgb(255, 255, 255));
    frame::StampTable stamps{};
    stamps[5] = Stamp(QStringLiteral("WWWW"), {30, -5, 100, 40}, -1);
    frame::BurnStamps(picture, stamps);
    EXPECT_EQ(picture.Width(), 50);
    EXPECT_EQ(stamps[5].TextLeft, 30); // not moved back inside
    // Of the box, only x 30 to 49 and y 0 to 19 lie on the picture, 20 x 20 = 400 pixels. Fewer
    // white ones mean the text was drawn there despite the overhang.
    EXPECT_LT(CountPixels(picture.pixels(), qRgb(255, 255, 255), QRect(30, 0, 20, 20)), 400);
}

} // namespace
} // namespace printing
