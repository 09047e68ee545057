/*
 * Writes pictures to temporary files in each format and depth under test, then reads them back and
 * compares what the file reports and what it shows with the picture saved. Most checks run Save,
 * then GetFileInfo or Load on the same path, and stop at the first failed status because the later
 * steps need that file. Lossless formats must return identical pixels, while JPEG is allowed a
 * bounded error. Some TIFF tests also decode the file with other programs, so that a mistake
 * shared by our writer and reader still shows.
 */
#include "PictureFixtures.h"

#include "platform/picture/ImageFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// One row of the table below. A zero in either of the last two fields means "same as bits". The
// 16-bit TIFF row fills both: it saves with 16, the file then reports 48 (three samples of 16),
// and the loaded picture has 24.
struct SaveCase {
    int format;
    int bits;
    bool lossless;
    int fileBits = 0;   // the bits a pixel has in the file, when not `bits`
    int loadedBits = 0; // the depth of the picture read back, when not `bits`
};

// gtest accepts only unique names of letters, digits and underscores, so two rows with the same
// format and bits would clash here even if their other fields differed.
std::string CaseName(const testing::TestParamInfo<SaveCase>& info) {
    return "format" + std::to_string(info.param.format) + "_bits" + std::to_string(info.param.bits);
}

// Every format and depth the save-options dialog can produce.
const SaveCase kDialogCases[] = {
    {kFormatWindowsBitmap, 1, true},
    {kFormatWindowsBitmap, 4, true},
    {kFormatWindowsBitmap, 8, true},
    {kFormatWindowsBitmap, 16, true},
    {kFormatWindowsBitmap, 24, true},
    {kFormatWindowsBitmap, 32, true},
    {kFormatOs2Bitmap, 1, true},
    {kFormatOs2Bitmap, 4, true},
    {kFormatOs2Bitmap, 8, true},
    {kFormatOs2Bitmap, 24, true},
    {kFormatJfif444, 8, false},
    {kFormatJfif444, 24, false},
    {kFormatJfif422, 8, false},
    {kFormatJfif422, 24, false},
    {kFormatJfif411, 8, false},
    {kFormatJfif411, 24, false},
    {kFormatJpegTiff444, 8, false},
    {kFormatJpegTiff444, 24, false},
    {kFormatJpegTiff422, 8, false},
    {kFormatJpegTiff422, 24, false},
    {kFormatJpegTiff411, 8, false},
    {kFormatJpegTiff411, 24, false},
    {kFormatTiff, 1, true},
    {kFormatTiff, 4, true},
    {kFormatTiff, 8, true},
    {kFormatTiff, 16, true, 48, 24}, // 16 bits a sample
    {kFormatTiff, 24, true},
    {kFormatWindowsMetafile, 8, true},
    {kFormatWindowsMetafile, 24, true},
};

class DialogFormatRoundTrip : public testing::TestWithParam<SaveCase> {
protected:
    // gtest builds a new fixture for each row, so each gets an empty folder of its own, removed
    // when the fixture is destroyed.
    QTemporaryDir dir;
};

TEST_P(DialogFormatRoundTrip, ReadsBackWhatWasWrittenWithItsFormatAndDepth) {
    const SaveCase c = GetParam();
    // Two colours fit one bit; every other depth gets the 16-colour fixture.
    const Picture original = c.lossless ? fixtures::Stripes(c.bits == 1 ? 2 : 16, 24) : fixtures::Gradient();
    // The name has no extension, so reading back cannot lean on one to find the format.
    const QString path = dir.filePath("picture");
    ASSERT_EQ(Save(original, path, c.format, c.bits, 20, 0), platform::kImagingOk);

    ImageFileInfo info;
    ASSERT_EQ(GetFileInfo(path, 0, info), platform::kImagingOk);
    // A grey JPEG has no chroma to sample: it reads as the 4:4:4 code of its family.
    const int greyJpegFormat = IsJpegTiffFormat(c.format) ? kFormatJpegTiff444 : kFormatJfif444;
    // For example, kFormatJfif422 saved with 8 bits must report kFormatJfif444, but saved with 24
    // bits it must report itself.
    EXPECT_EQ(info.InfoFormat, !c.lossless && c.bits == 8 ? greyJpegFormat : c.format);
    EXPECT_EQ(info.InfoBits, c.fileBits != 0 ? c.fileBits : c.bits);
    EXPECT_EQ(info.InfoWidth, original.Width());
    EXPECT_EQ(info.InfoHeight, original.Height());
    EXPECT_EQ(info.InfoPage, 1);
    EXPECT_EQ(info.InfoTotalPages, 1);

    Picture loaded;
    ASSERT_EQ(Load(path, 0, 0, -1, loaded), platform::kImagingOk);
    EXPECT_EQ(loaded.Bits(), c.loadedBits != 0 ? c.loadedBits : c.bits);
    // The pixel comparisons below mean something only for equal sizes, so a mismatch ends the test
    // here.
    ASSERT_EQ(loaded.pixels().size(), original.pixels().size());
    // The tolerance follows the loss: none for lossless formats, 12 levels for grey JPEG, measured
    // against the luminance of the original because its colour is gone, and 40 for colour JPEG,
    // which must also cover the rows with subsampled chroma.
    if (c.lossless) {
        EXPECT_EQ(fixtures::MaxChannelDifference(loaded.pixels(), original.pixels()), 0);
    } else if (c.bits == 8) {
        EXPECT_TRUE(loaded.pixels().allGray());
        EXPECT_LE(fixtures::MaxChannelDifference(loaded.pixels(), fixtures::Luminance(original.pixels())),
                  12);
    } else {
        EXPECT_LE(fixtures::MaxChannelDifference(loaded.pixels(), original.pixels()), 40);
    }
    // This includes grey JPEG, which must also come back with a palette. The limit is 2, 16 or 256
    // entries for 1, 4 or 8 bits.
    if (c.bits <= 8) {
        EXPECT_FALSE(loaded.palette().isEmpty());
        EXPECT_LE(loaded.palette().size(), 1 << c.bits);
    }
    if (c.format == kFormatWindowsBitmap || c.format == kFormatWindowsMetafile) {
        fixtures::AddFuzzSeed(c.format == kFormatWindowsBitmap ? "bmp" : "wmf",
                              QString("written_%1").arg(c.bits), fixtures::ReadFileBytes(path));
    }
    // The seed name holds both format and depth, so the rows do not share a name within this
    // group.
    fixtures::AddFuzzSeed("image_detect", QString("f%1_b%2").arg(c.format).arg(c.bits),
                          fixtures::ReadFileBytes(path));
}

INSTANTIATE_TEST_SUITE_P(SaveOptions, DialogFormatRoundTrip, testing::ValuesIn(kDialogCases), CaseName);

// 16 bits a sample: every level of the picture is kept, so it reopens as the picture that was saved;
// a grey picture is one sample of grey.
TEST(SixteenBitTiffAgainstTools, EveryCommonReaderReadsThePictureThatWasSaved) {
    if (!fixtures::HaveIndependentReaders()) {
        GTEST_SKIP() << "ImageMagick, python3-pil or libtiff-tools is not installed";
    }
    QTemporaryDir dir;
    const Picture colour = fixtures::Gradient();
    // The grey picture is also given 24 bits, so the single sample expected in its file has to
    // come from its pixels and not from its declared depth.
    const Picture grey(fixtures::Luminance(colour.pixels()), 24);
    // The first element names std::pair so that the type of the list can be deduced; the second is
    // then converted to it.
    for (const auto& [picture, samples] : {std::pair{colour, 3}, {grey, 1}}) {
        const QString path = dir.filePath(QString("sixteen%1.tif").arg(samples));
        ASSERT_EQ(Save(picture, path, kFormatTiff, 16, 0, 0), platform::kImagingOk);
        QByteArray described;
        ASSERT_TRUE(fixtures::RunTool("/usr/bin/tiffinfo", {path}, &described));
        EXPECT_TRUE(described.contains("Bits/Sample: 16")) << described.toStdString();
        EXPECT_TRUE(described.contains(QByteArray("Samples/Pixel: ") + QByteArray::number(samples)))
            << described.toStdString();
        ImageFileInfo info;
        ASSERT_EQ(GetFileInfo(path, 0, info), platform::kImagingOk);
        EXPECT_EQ(info.InfoBits, 16 * samples);
        Picture ours;
        ASSERT_EQ(Load(path, 0, 0, -1, ours), platform::kImagingOk);
        // Loading brings each sample down to 8 bits, so the file's 48 bits become 24 and its 16
        // become 8.
        EXPECT_EQ(ours.Bits(), samples == 1 ? 8 : 24);
        EXPECT_EQ(ours.IsGray(), samples == 1);
        EXPECT_EQ(fixtures::MaxChannelDifference(ours.pixels(), picture.pixels()), 0);
        // tiff2rgba rewrites the file with 8 bits a sample, which gives PIL a form it can read for
        // the grey picture as well.
        const QString expanded = dir.filePath("expanded.tif");
        ASSERT_TRUE(fixtures::RunTool("/usr/bin/tiff2rgba", {path, expanded}));
        QList<QImage> theirs{fixtures::DecodedByImageMagick(path), fixtures::DecodedByPil(expanded)};
        if (samples == 3) {
            theirs.append(fixtures::DecodedByPil(path)); // PIL clips 16-bit grey to 8 bits
        }
        for (const QImage& their : theirs) {
            ASSERT_EQ(their.size(), picture.pixels().size());
            EXPECT_EQ(fixtures::MaxChannelDifference(their, picture.pixels()), 0);
        }
    }
}

// A picture large enough to be packed in several batches on several threads, its last batch short,
// with every pixel different from its neighbours so that a row out of place shows.
QImage LargeWithEveryPixelUnlikeItsNeighbours() {
    QImage image(1800, 1300, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The unsigned products wrap around harmlessly. Both multipliers are odd, so within
            // the low 24 bits no colour repeats along a row or down a column. Pixel (1, 0) is
            // 0xFF3779B1 and pixel (1, 1) is 0xFF37E786. The top byte is forced to 0xFF, as
            // Format_RGB32 expects.
            row[x] = 0xFF000000u | ((x * 2654435761u) ^ (y * 40503u));
        }
    }
    return image;
}

TEST(LargeTiffAgainstTools, EveryRowComesBackInItsPlace) {
    if (!fixtures::HaveIndependentReaders()) {
        GTEST_SKIP() << "ImageMagick, python3-pil or libtiff-tools is not installed";
    }
    const QImage image = LargeWithEveryPixelUnlikeItsNeighbours();
    QTemporaryDir dir;
    const QString path = dir.filePath("large.tif");
    ASSERT_EQ(Save(Picture(image, 24), path, kFormatTiff, 24, 0, 0), platform::kImagingOk);
    // Checking with PIL first tells a writing error from a reading error: if this passes and the
    // comparison below fails, the fault lies in Load.
    EXPECT_EQ(fixtures::MaxChannelDifference(fixtures::DecodedByPil(path), image), 0);
    Picture ours;
    ASSERT_EQ(Load(path, 0, 0, -1, ours), platform::kImagingOk);
    EXPECT_EQ(ours.pixels(), image);
}

// The same without the independent reader, so that it also runs where starting another program is
// not wanted (under ThreadSanitizer, which loses track of our threads once Qt has started a child).
TEST(LargeTiff, OurReaderGetsEveryRowBackInItsPlace) {
    const QImage image = LargeWithEveryPixelUnlikeItsNeighbours();
    QTemporaryDir dir;
    const QString path = dir.filePath("large.tif");
    ASSERT_EQ(Save(Picture(image, 24), path, kFormatTiff, 24, 0, 0), platform::kImagingOk);
    Picture ours;
    ASSERT_EQ(Load(path, 0, 0, -1, ours), platform::kImagingOk);
    // An error that Save and Load make in matching ways would cancel out here; the test above is
    // the one that can show it.
    EXPECT_EQ(ours.pixels(), image);
}

TEST(ImageFileDepth, ColoursBeyondTheDepthAreApproximatedWithinItsPalette) {
    QTemporaryDir dir;
    const Picture photo = fixtures::Gradient(200, 120);
    for (int bits : {1, 4, 8}) {
        const QString path = dir.filePath(QString("reduced%1.bmp").arg(bits));
        ASSERT_EQ(Save(photo, path, kFormatWindowsBitmap, bits, 0, 0), platform::kImagingOk) << bits;
        Picture loaded;
        ASSERT_EQ(Load(path, 0, 0, -1, loaded), platform::kImagingOk);
        EXPECT_EQ(loaded.Bits(), bits);
        EXPECT_LE(loaded.palette().size(), 1 << bits);
        // Every seventh pixel in both directions is enough of a sample: 29 columns by 18 rows of
        // the 200 x 120 picture.
        for (int y = 0; y < loaded.Height(); y += 7) {
            for (int x = 0; x < loaded.Width(); x += 7) {
                // The alpha bits are set before the lookup, so the palette entries must be opaque
                // for a colour to be found.
                ASSERT_TRUE(loaded.palette().contains(loaded.pixels().pixel(x, y) | 0xFF000000u)) << bits;
            }
        }
    }
}

TEST(ImageFileDepth, DepthZeroKeepsThePicturesOwnDepthOrTakesTheNearestTheFormatHas) {
    QTemporaryDir dir;
    const QString path = dir.filePath("own");
    struct Case {
        int format;
        int pictureBits;
        int written;
    };
    // The 4-bit picture becomes a 24-bit JPEG and not an 8-bit one, since 8-bit JPEG is grey and
    // could not hold its colours.
    const Case cases[] = {{kFormatWindowsBitmap, 4, 4},
                          {kFormatOs2Bitmap, 16, 24},
                          {kFormatTiff, 32, 24},
                          {kFormatJfif444, 4, 24},
                          {kFormatWindowsMetafile, 1, 8}};
    for (const Case& c : cases) {
        // All cases use the same path, so each save has to replace the file of another format left
        // by the case before.
        ASSERT_EQ(Save(fixtures::Stripes(16, c.pictureBits), path, c.format, 0, 20, 0), platform::kImagingOk)
            << c.format;
        ImageFileInfo info;
        ASSERT_EQ(GetFileInfo(path, 0, info), platform::kImagingOk);
        EXPECT_EQ(info.InfoBits, c.written) << c.format << " from " << c.pictureBits;
    }
}

TEST(ImageFileDepth, LoadKeepsTheFilesDepthOrConvertsToTheAskedOne) {
    QTemporaryDir dir;
    const QString path = dir.filePath("four.bmp");
    ASSERT_EQ(Save(fixtures::Stripes(16, 24), path, kFormatWindowsBitmap, 4, 0, 0), platform::kImagingOk);
    Picture own;
    ASSERT_EQ(Load(path, 0, 1, 1, own), platform::kImagingOk);
    EXPECT_EQ(own.Bits(), 4);
    // The picture has 16 colours and 4 bits hold exactly 16, so none may be merged or dropped.
    EXPECT_EQ(own.palette().size(), 16);
    Picture grey;
    ASSERT_EQ(Load(path, 8, 1, 1, grey), platform::kImagingOk);
    EXPECT_EQ(grey.Bits(), 8);
    Picture deep;
    ASSERT_EQ(Load(path, 24, 1, 1, deep), platform::kImagingOk);
    EXPECT_EQ(deep.Bits(), 24);
    EXPECT_TRUE(deep.palette().isEmpty());
    // Going from 4 to 24 bits drops the palette but must not change a colour.
    EXPECT_EQ(fixtures::MaxChannelDifference(deep.pixels(), own.pixels()), 0);
}

} // namespace
