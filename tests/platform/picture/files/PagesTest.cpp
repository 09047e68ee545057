/*
 * Checks how Save's last argument controls pages and how GetFileInfo and Load then address them.
 * With 0 a save replaces the file; with 1 or -1 it adds a page to an existing TIFF, or creates the
 * file if there is none. Pages are numbered from 1, and GetFileInfo takes 0 as the first. Formats
 * of a single page accept the argument but still end up with one page.
 */
#include "PictureFixtures.h"

#include "platform/picture/ImageFile.h"
#include "platform/picture/ImagingError.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

class TiffPages : public testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath("pages.tif");
};

TEST_F(TiffPages, AppendingAPageRaisesTheCountAndEachPageKeepsItsOwnFormat) {
    const Picture first = fixtures::Stripes(16, 8);
    const Picture second = fixtures::Gradient();
    ASSERT_EQ(Save(first, path, kFormatTiff, 8, 0, -1), platform::kImagingOk); // no file yet: a new one
    ASSERT_EQ(Save(second, path, kFormatJpegTiff422, 24, 20, -1), platform::kImagingOk);
    // The same picture as page 1, now at 1 bit, so the bit depth read back tells the two pages
    // apart.
    ASSERT_EQ(Save(first, path, kFormatTiff, 1, 0, 1), platform::kImagingOk);

    ImageFileInfo info;
    ASSERT_EQ(GetFileInfo(path, 0, info), platform::kImagingOk);
    EXPECT_EQ(info.InfoTotalPages, 3);
    EXPECT_EQ(info.InfoFormat, kFormatTiff);
    EXPECT_EQ(info.InfoBits, 8);
    ASSERT_EQ(GetFileInfo(path, 2, info), platform::kImagingOk);
    EXPECT_EQ(info.InfoPage, 2);
    EXPECT_EQ(info.InfoFormat, kFormatJpegTiff422);
    EXPECT_EQ(info.InfoWidth, second.Width());
    ASSERT_EQ(GetFileInfo(path, 3, info), platform::kImagingOk);
    EXPECT_EQ(info.InfoBits, 1);

    Picture page;
    ASSERT_EQ(Load(path, 0, 1, 1, page), platform::kImagingOk);
    // The stripes are stored without loss, so no difference is allowed; page 2 went through JPEG
    // and gets a tolerance below.
    EXPECT_EQ(fixtures::MaxChannelDifference(page.pixels(), first.pixels()), 0);
    ASSERT_EQ(Load(path, 0, 2, 1, page), platform::kImagingOk);
    EXPECT_LE(fixtures::MaxChannelDifference(page.pixels(), second.pixels()), 40);
    // One past the last of the three pages.
    EXPECT_EQ(Load(path, 0, 4, 1, page), kImagingBadParameter);
    EXPECT_EQ(GetFileInfo(path, 4, info), kImagingBadParameter);
    fixtures::AddFuzzSeed("image_detect", "three_pages.tif", fixtures::ReadFileBytes(path));
}

TEST_F(TiffPages, WithoutMultipageTheFileIsReplaced) {
    ASSERT_EQ(Save(fixtures::Gradient(), path, kFormatTiff, 24, 0, 0), platform::kImagingOk);
    ASSERT_EQ(Save(fixtures::Gradient(), path, kFormatTiff, 24, 0, 0), platform::kImagingOk);
    ImageFileInfo info;
    ASSERT_EQ(GetFileInfo(path, 0, info), platform::kImagingOk);
    EXPECT_EQ(info.InfoTotalPages, 1);
}

TEST_F(TiffPages, APageIsNeverAddedToAFileThatIsNotATiff) {
    // The name says TIFF but the content will be a bitmap, so the refusal below has to come from
    // the content.
    const QString bmp = dir.filePath("picture.tif");
    ASSERT_EQ(Save(fixtures::Gradient(), bmp, kFormatWindowsBitmap, 24, 0, 0), platform::kImagingOk);
    const QByteArray before = fixtures::ReadFileBytes(bmp);
    EXPECT_EQ(Save(fixtures::Gradient(), bmp, kFormatTiff, 24, 0, -1), kImagingBadFormat);
    // The refused save must leave the existing file untouched, byte for byte.
    EXPECT_EQ(fixtures::ReadFileBytes(bmp), before);
}

TEST_F(TiffPages, OnePageFormatsIgnoreMultipageAndHaveOnlyAFirstPage) {
    const QString bmp = dir.filePath("one.bmp");
    ASSERT_EQ(Save(fixtures::Gradient(), bmp, kFormatWindowsBitmap, 24, 0, 1), platform::kImagingOk);
    // Repeating the save with the multipage argument set would give two pages if it were honoured
    // here.
    ASSERT_EQ(Save(fixtures::Gradient(), bmp, kFormatWindowsBitmap, 24, 0, 1), platform::kImagingOk);
    ImageFileInfo info;
    ASSERT_EQ(GetFileInfo(bmp, 1, info), platform::kImagingOk);
    EXPECT_EQ(info.InfoTotalPages, 1);
    Picture picture;
    EXPECT_EQ(Load(bmp, 0, 2, 1, picture), kImagingBadParameter);
}

} // namespace
