// Files written by other programs: the bitmap variants we never write, metafiles that draw,
// and the formats that only Qt's plug-ins read.
#include "PictureFixtures.h"

#include "platform/picture/ImageFile.h"
#include "platform/picture/ImagingError.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Hand-assembles bitmap and metafile bytes and checks the pixels, depths, formats and error codes
// that Load and GetFileInfo give for them. Put16 and Put32 append little-endian numbers, from
// which Bitmap and Metafile build whole files. The ForeignFiles fixture keeps one path in a
// temporary directory, and each write there replaces the last, so a GetFileInfo call must come
// before the next write to see the file just loaded. Other inputs come from Save, QImage or
// ImageMagick.
void Put16(QByteArray& b, int v) {
    b.append(static_cast<char>(v & 0xFF));
    b.append(static_cast<char>((v >> 8) & 0xFF));
}
// Low word first. The 64-bit parameter takes masks such as 0xFF000000 without a sign change, and a
// negative height comes out in two's complement: -2 becomes FE FF FF FF.
void Put32(QByteArray& b, int64_t v) {
    Put16(b, static_cast<int>(v & 0xFFFF));
    Put16(b, static_cast<int>((v >> 16) & 0xFFFF));
}

// A bitmap file with a 40-byte header (or a longer one holding bit-field masks).
QByteArray Bitmap(int width, int height, int bits, int compression, const QByteArray& palette,
                  const QByteArray& pixels, const QByteArray& masks = {}) {
    QByteArray dib;
    // The length field counts the masks as part of the header: three masks of 4 bytes give 52,
    // four give 56.
    Put32(dib, masks.isEmpty() ? 40 : 40 + masks.size());
    Put32(dib, width);
    Put32(dib, height);
    Put16(dib, 1);
    Put16(dib, bits);
    Put32(dib, compression);
    Put32(dib, pixels.size());
    Put32(dib, 2835);
    Put32(dib, 2835);
    // Four bytes per palette entry, so the 16 bytes of kFourColours announce 4 colours.
    Put32(dib, palette.size() / 4);
    Put32(dib, 0);
    dib += masks + palette;
    QByteArray file("BM");
    Put32(file, 14 + dib.size() + pixels.size());
    Put32(file, 0);
    // Pixels start after the 14-byte file header and everything in dib, which by now includes
    // masks and palette.
    Put32(file, 14 + dib.size());
    return file + dib + pixels;
}

// Entries are stored blue, green, red, zero. The explicit length is needed because the literal
// starts with a zero byte, where a plain C string would end.
const QByteArray kFourColours("\x00\x00\x00\x00"  // black
                              "\x00\x00\xFF\x00"  // red
                              "\x00\xFF\x00\x00"  // green
                              "\xFF\x00\x00\x00", // blue
                              16);
const QRgb kBlack = qRgb(0, 0, 0), kRed = qRgb(255, 0, 0), kGreen = qRgb(0, 255, 0), kBlue = qRgb(0, 0, 255);

class ForeignFiles : public testing::Test {
protected:
    // Loads the bytes as a file; returns the error code.
    ImagingError LoadBytes(const QByteArray& bytes, Picture& picture, const char* seed = nullptr) {
        fixtures::WriteFileBytes(path, bytes);
        if (seed) {
            fixtures::AddFuzzSeed("bmp", seed, bytes);
        }
        // The file stays in place after loading, so a test can go on to call GetFileInfo on the
        // same path.
        return Load(path, 0, 0, -1, picture);
    }
    // Here y counts from the top of the picture, whereas a bitmap with positive height stores its
    // bottom row first.
    static std::vector<QRgb> Row(const Picture& p, int y) {
        std::vector<QRgb> row;
        for (int x = 0; x < p.Width(); ++x) {
            row.push_back(p.pixels().pixel(x, y));
        }
        return row;
    }
    // Must stay declared before path, whose initializer calls it; members are initialized in order
    // of declaration.
    QTemporaryDir dir;
    // The name has no suffix, so nothing in it hints at the format.
    QString path = dir.filePath("foreign");
};

TEST_F(ForeignFiles, RunLengthBitmapsDecodeRunsLiteralsJumpsAndEndCodes) {
    // 8-bit: row 0 (bottom) = run of 3 red then literal green, blue, red; row 1 = jump right by 2
    // then one blue; then end of bitmap (the rest stays colour 0).
    const QByteArray rle8("\x03\x01\x00\x03\x02\x03\x01\x00\x00\x00"
                          "\x00\x02\x02\x00\x01\x03\x00\x01",
                          18);
    Picture picture;
    ASSERT_EQ(LoadBytes(Bitmap(6, 3, 8, 1, kFourColours, rle8), picture, "rle8"), platform::kImagingOk);
    EXPECT_EQ(picture.Bits(), 8);
    // The first coded row is the bottom one, hence y = 2 of 3. Bytes 03 01 give three reds; 00 03
    // 02 03 01 00 gives the three literals and a padding byte.
    EXPECT_EQ(Row(picture, 2), (std::vector<QRgb>{kRed, kRed, kRed, kGreen, kBlue, kRed}));
    // The jump 00 02 02 00 moves two pixels right and no rows up, and the pixels it passes over
    // keep colour 0.
    EXPECT_EQ(Row(picture, 1), (std::vector<QRgb>{kBlack, kBlack, kBlue, kBlack, kBlack, kBlack}));
    EXPECT_EQ(Row(picture, 0), std::vector<QRgb>(6, kBlack));

    // 4-bit: a run alternating two nibbles, then a literal of three nibbles (padded to a word).
    const QByteArray rle4("\x04\x12\x00\x03\x32\x10\x00\x01", 8);
    ASSERT_EQ(LoadBytes(Bitmap(7, 1, 4, 2, kFourColours, rle4), picture, "rle4"), platform::kImagingOk);
    EXPECT_EQ(picture.Bits(), 4);
    // Bytes 04 12 give four pixels alternating colours 1 and 2; 00 03 32 10 gives the literals 3,
    // 2, 1, and its last nibble is only padding.
    EXPECT_EQ(Row(picture, 0), (std::vector<QRgb>{kRed, kGreen, kRed, kGreen, kBlue, kGreen, kRed}));

    // Data that ends before the picture is complete is a read error, not a partial picture.
    EXPECT_EQ(LoadBytes(Bitmap(6, 3, 8, 1, kFourColours, rle8.left(10)), picture), kImagingReadError);
}

TEST_F(ForeignFiles, BitFieldsAndTopDownRowsAreHonoured) {
    // 16-bit 5-6-5, two rows top down (negative height): white, red / green, blue.
    QByteArray masks;
    Put32(masks, 0xF800);
    Put32(masks, 0x07E0);
    Put32(masks, 0x001F);
    QByteArray pixels;
    for (int v : {0xFFFF, 0xF800}) {
        Put16(pixels, v);
    }
    for (int v : {0x07E0, 0x001F}) {
        Put16(pixels, v);
    }
    // Two 16-bit pixels fill 4 bytes, so the rows need no padding.
    QByteArray file = Bitmap(2, -2, 16, 3, {}, pixels, masks);
    Picture picture;
    ASSERT_EQ(LoadBytes(file, picture, "bitfields565"), platform::kImagingOk);
    EXPECT_EQ(picture.Bits(), 16);
    EXPECT_EQ(Row(picture, 0), (std::vector<QRgb>{qRgb(255, 255, 255), kRed}));
    EXPECT_EQ(Row(picture, 1), (std::vector<QRgb>{kGreen, kBlue}));
    ImageFileInfo info;
    ASSERT_EQ(GetFileInfo(path, 0, info), platform::kImagingOk);
    // The stored height is -2; the sign only tells the row order and must not reach the caller.
    EXPECT_EQ(info.InfoHeight, 2);
    EXPECT_EQ(info.InfoBits, 16);
}

TEST_F(ForeignFiles, ShortOs2HeaderWithThreeBytePalette) {
    QByteArray file("BM");
    // File header 14, short header 12, two palette entries of 3 bytes and one padded row of 4: 36
    // bytes in all, with the pixels starting at 32.
    Put32(file, 14 + 12 + 6 + 4);
    Put32(file, 0);
    Put32(file, 14 + 12 + 6);
    Put32(file, 12);
    // In this header width and height take 16 bits each, so Bitmap, which writes 32-bit ones,
    // cannot build it. The picture is 3 by 1 with 1 bit per pixel.
    Put16(file, 3);
    Put16(file, 1);
    Put16(file, 1);
    Put16(file, 1);
    file += QByteArray("\x00\x00\xFF\xFF\xFF\xFF", 6); // red, white
    file += QByteArray("\xA0\x00\x00\x00", 4);         // 1 0 1
    Picture picture;
    ASSERT_EQ(LoadBytes(file, picture, "os2_core"), platform::kImagingOk);
    EXPECT_EQ(picture.Bits(), 1);
    // 0xA0 is 1010 0000 in binary; the top three bits pick entries 1, 0, 1, which are white, red,
    // white.
    EXPECT_EQ(Row(picture, 0), (std::vector<QRgb>{qRgb(255, 255, 255), kRed, qRgb(255, 255, 255)}));
    ImageFileInfo info;
    ASSERT_EQ(GetFileInfo(path, 0, info), platform::kImagingOk);
    EXPECT_EQ(info.InfoFormat, kFormatOs2Bitmap);
}

using ForeignFilesAgainstTools = ForeignFiles;

TEST_F(ForeignFilesAgainstTools, BitmapAlphaIsLaidOnWhiteAsInEveryFormat) {
    // 32-bit pixels with an alpha mask after a 40-byte header: opaque red, half transparent blue.
    QByteArray masks;
    for (int64_t mask : {0x00FF0000LL, 0x0000FF00LL, 0x000000FFLL, 0xFF000000LL}) {
        Put32(masks, mask);
    }
    QByteArray pixels;
    Put32(pixels, int64_t(0xFFFF0000));
    Put32(pixels, int64_t(0x800000FF));
    QByteArray file = Bitmap(2, 1, 32, 6, {}, pixels, masks);
    // Bitmap wrote 56 here, the header plus four masks. Both values fit the lowest byte of the
    // length field, so changing that byte is enough, and the pixel offset still counts the masks.
    file[14] = 40; // the masks follow the short header
    Picture picture;
    ASSERT_EQ(LoadBytes(file, picture, "alpha_bitfields"), platform::kImagingOk);
    EXPECT_EQ(picture.Bits(), 32);
    // 0x800000FF is blue with alpha 128. Over white, red and green become 255 - 128 = 127 while
    // blue stays 255.
    EXPECT_EQ(Row(picture, 0), (std::vector<QRgb>{kRed, qRgb(127, 127, 255)}));

    // ImageMagick's 32-bit file with a long header, as PIL reads it.
    if (!fixtures::HaveIndependentReaders()) {
        // The hand-made pixels have been checked by this point, so only the comparison with the
        // tools is skipped.
        GTEST_SKIP() << "ImageMagick, python3-pil or libtiff-tools is not installed";
    }
    QImage image(6, 4, QImage::Format_ARGB32);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) {
            // Alpha runs from 0 in the left column to 5 * 51 = 255 in the right one, covering
            // clear, partial and opaque pixels.
            image.setPixel(x, y, qRgba(x * 50, 200 - y * 50, 90, x * 51));
        }
    }
    const QString png = dir.filePath("alpha.png");
    const QString bmp = dir.filePath("alpha.bmp");
    ASSERT_TRUE(image.save(png));
    ASSERT_TRUE(fixtures::RunTool(fixtures::kImageMagick, {png, bmp}));
    ASSERT_EQ(Load(bmp, 0, 0, -1, picture), platform::kImagingOk);
    // One level of difference is allowed, since blending with partial alpha can round either way.
    EXPECT_LE(fixtures::MaxChannelDifference(picture.pixels(), fixtures::DecodedByPil(bmp)), 1);
}

// The pixel data is as long as uncompressed rows padded to 4 bytes would need, 2 * 8 and 2 * 4
// bytes, so the refusal cannot be put down to missing data.
TEST_F(ForeignFiles, BitmapVariantsWeDoNotReadAreUnsupportedSubtypes) {
    Picture picture;
    EXPECT_EQ(LoadBytes(Bitmap(2, 2, 24, 4, {}, QByteArray(16, 'x')), picture), kImagingUnsupportedSubtype);
    EXPECT_EQ(LoadBytes(Bitmap(2, 2, 2, 0, {}, QByteArray(8, 'x')), picture), kImagingUnsupportedSubtype);
}

QByteArray Metafile(std::initializer_list<std::pair<int, QByteArray>> records) {
    QByteArray file;
    Put16(file, 1);
    Put16(file, 9);
    Put16(file, 0x0300);
    Put32(file, 0);
    Put16(file, 0);
    Put32(file, 0);
    Put16(file, 0);
    for (const auto& [function, params] : records) {
        // Record sizes count 16-bit words: 3 for the size and function fields plus the parameters,
        // so LINETO with 4 bytes gives 5. Parameters must have an even length, or the division
        // drops a byte.
        Put32(file, 3 + params.size() / 2);
        Put16(file, function);
        file += params;
    }
    return file;
}

TEST_F(ForeignFiles, MetafilesThatDrawAreUnsupportedAndEmptyOnesHoldNoPicture) {
    const QByteArray lineTo("\x10\x00\x20\x00", 4);
    Picture picture;
    ImageFileInfo info;
    const QByteArray drawing = Metafile({{0x0213, lineTo}, {0, {}}});
    fixtures::AddFuzzSeed("wmf", "line_to", drawing);
    fixtures::WriteFileBytes(path, drawing);
    EXPECT_EQ(Load(path, 0, 0, -1, picture), kImagingUnsupportedSubtype);
    EXPECT_EQ(GetFileInfo(path, 0, info), kImagingUnsupportedSubtype);
    // Only the end record is left, so nothing is drawn, yet the code is the same as for a drawing.
    fixtures::WriteFileBytes(path, Metafile({{0, {}}}));
    EXPECT_EQ(Load(path, 0, 0, -1, picture), kImagingUnsupportedSubtype);
}

TEST_F(ForeignFiles, AMetafileBitmapDrawnByBitBltIsRead) {
    // Our own metafile's DIB, moved into a DIBBITBLT record of a plain (not placeable) metafile.
    const QString ours = dir.filePath("ours.wmf");
    ASSERT_EQ(Save(fixtures::Stripes(4, 8), ours, kFormatWindowsMetafile, 8, 0, 0), platform::kImagingOk);
    const QByteArray written = fixtures::ReadFileBytes(ours);
    // Skips the 88 bytes that Save puts before the DIB. This sum is tied to that layout and must
    // change with it.
    const qsizetype dibAt = 22 + 18 + 10 + 10 + 28;
    // The last 6 bytes are the end record, which Metafile adds again below.
    const QByteArray dib = written.mid(dibAt, written.size() - dibAt - 6);
    QByteArray params;
    Put32(params, 0x00CC0020);
    // The drawn width and height are among these zero words, so the picture's size has to come
    // from the DIB itself.
    for (int i = 0; i < 6; ++i) {
        Put16(params, 0);
    }
    fixtures::WriteFileBytes(path, Metafile({{0x0940, params + dib}, {0, {}}}));
    Picture picture;
    ASSERT_EQ(Load(path, 0, 0, -1, picture), platform::kImagingOk);
    EXPECT_EQ(fixtures::MaxChannelDifference(picture.pixels(), fixtures::Stripes(4, 8).pixels()), 0);
}

TEST_F(ForeignFiles, FormatsOfQtsPluginsLoadWithTransparencyOnWhite) {
    QImage image(4, 3, QImage::Format_ARGB32);
    // Transparent pixels are black with alpha 0, so a reader that merely dropped the alpha would
    // give black at (0, 0) instead of white.
    image.fill(Qt::transparent);
    image.setPixel(1, 1, qRgba(255, 0, 0, 255));
    ASSERT_TRUE(image.save(path, "PNG"));
    fixtures::AddFuzzSeed("image_detect", "transparent.png", fixtures::ReadFileBytes(path));
    ImageFileInfo info;
    ASSERT_EQ(GetFileInfo(path, 0, info), platform::kImagingOk);
    EXPECT_EQ(info.InfoFormat, kFormatPng);
    EXPECT_EQ(info.InfoBits, 32);
    Picture picture;
    ASSERT_EQ(Load(path, 0, 0, -1, picture), platform::kImagingOk);
    EXPECT_EQ(picture.pixels().pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(picture.pixels().pixel(1, 1), qRgb(255, 0, 0));

    QImage grey(5, 5, QImage::Format_Grayscale8);
    grey.fill(77);
    // Since path has no suffix, QImage must be told the format by name, and GetFileInfo has to
    // recognise it from the content.
    const struct {
        const char* qtName;
        int format;
    } others[] = {{"PPM", kFormatPnm}, {"XPM", kFormatXpm}, {"WEBP", kFormatWebp}, {"ICO", kFormatIco}};
    for (const auto& other : others) {
        ASSERT_TRUE(grey.save(path, other.qtName)) << other.qtName;
        ASSERT_EQ(GetFileInfo(path, 0, info), platform::kImagingOk) << other.qtName;
        EXPECT_EQ(info.InfoFormat, other.format);
        ASSERT_EQ(Load(path, 0, 0, -1, picture), platform::kImagingOk) << other.qtName;
        EXPECT_EQ(picture.Width(), 5);
    }
}

} // namespace
