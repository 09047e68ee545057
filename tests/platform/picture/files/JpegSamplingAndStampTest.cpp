/*
 * Checks the structure of the JPEG and JPEG-compressed TIFF files that Save and SaveWithStamp
 * write, not just whether they load. JPEG files are read back as bytes and split into marker
 * segments, from which the tests take the chroma sampling and the embedded stamp; TIFF files are
 * examined through libtiff. The fixture gives each test its own temporary folder, and the cases of
 * a loop overwrite one file there, so each case must finish its checks before the next save.
 */
#include "PictureFixtures.h"

#include "platform/picture/ImageFile.h"
#include "platform/picture/ImagingError.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <tiffio.h>

using namespace platform;

namespace {

struct Segment {
    // The byte after 0xFF: 0xE0 is an application segment, 0xC0 a baseline frame header, 0xDA the
    // start of a scan.
    uint8_t marker = 0;
    QByteArray data; // without marker and length
};

// The marker segments of a JPEG stream up to its first scan.
std::vector<Segment> Segments(const QByteArray& jpeg) {
    std::vector<Segment> segments;
    // Skips the two-byte start-of-image marker, which carries no length.
    qsizetype at = 2;
    while (at + 4 <= jpeg.size() && static_cast<uint8_t>(jpeg[at]) == 0xFF) {
        const auto marker = static_cast<uint8_t>(jpeg[at + 1]);
        // The big-endian length counts its own two bytes but not the marker's. A length of 16
        // therefore means 14 bytes of data, and the next segment begins 18 bytes after this one.
        const int length = static_cast<uint8_t>(jpeg[at + 2]) << 8 | static_cast<uint8_t>(jpeg[at + 3]);
        segments.push_back({marker, jpeg.mid(at + 4, length - 2)});
        // Compressed data without a length follows the scan header, so stepping on from here by
        // lengths would land at arbitrary bytes.
        if (marker == 0xDA) {
            break;
        }
        at += 2 + length;
    }
    return segments;
}

// Horizontal and vertical sampling factor of each component of the frame header.
std::vector<std::pair<int, int>> FrameSampling(const QByteArray& jpeg) {
    for (const Segment& s : Segments(jpeg)) {
        // Only a baseline frame header matches. Any other stream yields an empty list, which the
        // caller's check for three components catches.
        if (s.marker == 0xC0) {
            std::vector<std::pair<int, int>> factors;
            // Precision, height and width take the first five bytes, so the component count is at
            // 5. Three bytes per component follow from 6: identifier, sampling, quantisation
            // table. For the second component the sampling byte is at 10, and 0x21 there would
            // mean 2 across and 1 down.
            for (int c = 0; c < static_cast<uint8_t>(s.data[5]); ++c) {
                const auto hv = static_cast<uint8_t>(s.data[6 + 3 * c + 1]);
                factors.emplace_back(hv >> 4, hv & 15);
            }
            return factors;
        }
    }
    return {};
}

class JpegFiles : public testing::Test {
protected:
    QTemporaryDir dir;
    // Initialised from dir, so it must stay declared after it.
    QString path = dir.filePath("face.jpg");
};

TEST_F(JpegFiles, EachJfifCodeWritesItsChromaSampling) {
    // Both chroma components are expected at 1 by 1, so the luma factors alone tell the codes
    // apart: 2 by 1 halves chroma across, 2 by 2 halves it both ways.
    const struct {
        int format;
        std::pair<int, int> luma;
    } cases[] = {{kFormatJfif444, {1, 1}}, {kFormatJfif422, {2, 1}}, {kFormatJfif411, {2, 2}}};
    for (const auto& c : cases) {
        ASSERT_EQ(Save(fixtures::Gradient(), path, c.format, 24, 20, 0), platform::kImagingOk);
        const auto factors = FrameSampling(fixtures::ReadFileBytes(path));
        ASSERT_EQ(factors.size(), 3u) << c.format;
        EXPECT_EQ(factors[0], c.luma) << c.format;
        EXPECT_EQ(factors[1], std::make_pair(1, 1));
        EXPECT_EQ(factors[2], std::make_pair(1, 1));
    }
}

TEST_F(JpegFiles, EachJpegTiffCodeRecordsItsChromaSampling) {
    const QString tif = dir.filePath("face.tif");
    const struct {
        int format;
        uint16_t h, v;
    } cases[] = {{kFormatJpegTiff444, 1, 1}, {kFormatJpegTiff422, 2, 1}, {kFormatJpegTiff411, 2, 2}};
    for (const auto& c : cases) {
        ASSERT_EQ(Save(fixtures::Gradient(), tif, c.format, 24, 20, 0), platform::kImagingOk);
        TIFF* t = TIFFOpen(tif.toLocal8Bit().constData(), "r");
        ASSERT_NE(t, nullptr);
        uint16_t compression = 0, h = 0, v = 0;
        TIFFGetField(t, TIFFTAG_COMPRESSION, &compression);
        // When the tag is absent libtiff supplies its default, 2 by 2.
        TIFFGetFieldDefaulted(t, TIFFTAG_YCBCRSUBSAMPLING, &h, &v);
        TIFFClose(t);
        EXPECT_EQ(compression, COMPRESSION_JPEG);
        EXPECT_EQ(h, c.h) << c.format;
        EXPECT_EQ(v, c.v) << c.format;
    }
}

TEST_F(JpegFiles, QualityFactorTwoIsBestAndTwoHundredFiftyFiveWorst) {
    // Starting from the largest value lets the first size pass; after that each higher factor must
    // give a strictly smaller file.
    qint64 previous = std::numeric_limits<qint64>::max();
    for (int factor : {2, 20, 100, 255}) {
        ASSERT_EQ(Save(fixtures::Gradient(), path, kFormatJfif444, 24, factor, 0), platform::kImagingOk);
        const qint64 size = QFileInfo(path).size();
        EXPECT_LT(size, previous) << factor;
        previous = size;
    }
    // 1 and 256 lie just outside the accepted range of 2 to 255.
    for (int factor : {0, 1, 256, -5}) {
        EXPECT_EQ(Save(fixtures::Gradient(), path, kFormatJfif444, 24, factor, 0), kImagingBadQFactor)
            << factor;
        EXPECT_EQ(Save(fixtures::Gradient(), path, kFormatJpegTiff422, 24, factor, 0), kImagingBadQFactor);
    }
}

TEST_F(JpegFiles, StampIsAnExtensionSegmentRightAfterTheJfifHeader) {
    // Code 0x13 stores three bytes a pixel without a palette; 0x11 stores one byte a pixel after a
    // palette of 256 * 3 = 768 bytes.
    const struct {
        int width, height, bits;
        uint8_t code;
        int pixelBytes;
        int paletteBytes;
    } cases[] = {{64, 48, 24, 0x13, 3, 0},
                 {64, 64, 8, 0x11, 1, 768},
                 {125, 125, 24, 0x13, 3, 0},
                 {1, 1, 8, 0x11, 1, 768}};
    for (const auto& c : cases) {
        ASSERT_EQ(
            SaveWithStamp(fixtures::Gradient(), path, kFormatJfif422, 24, 20, c.width, c.height, c.bits),
            platform::kImagingOk);
        const QByteArray bytes = fixtures::ReadFileBytes(path);
        const auto segments = Segments(bytes);
        ASSERT_GE(segments.size(), 2u);
        EXPECT_EQ(segments[0].marker, 0xE0);
        // The explicit length of 5 makes the terminating zero part of the comparison.
        EXPECT_TRUE(segments[0].data.startsWith(QByteArray("JFIF\0", 5)));
        const Segment& stamp = segments[1];
        EXPECT_EQ(stamp.marker, 0xE0);
        ASSERT_TRUE(stamp.data.startsWith(QByteArray("JFXX\0", 5)));
        EXPECT_EQ(static_cast<uint8_t>(stamp.data[5]), c.code);
        EXPECT_EQ(static_cast<uint8_t>(stamp.data[6]), c.width);
        EXPECT_EQ(static_cast<uint8_t>(stamp.data[7]), c.height);
        // Eight bytes come first: the five of the identifier, then code, width and height. The 64
        // by 64 case at 8 bits gives 8 + 768 + 4096 = 4872.
        EXPECT_EQ(stamp.data.size(), 8 + c.paletteBytes + c.width * c.height * c.pixelBytes);
        // The file stays an ordinary JPEG for other programs.
        const QImage other(path);
        // This is the size of the main picture, whatever the stamp measures.
        EXPECT_EQ(other.size(), QSize(64, 48));
        Picture ours;
        EXPECT_EQ(Load(path, 0, 0, -1, ours), platform::kImagingOk);
    }
}

TEST_F(JpegFiles, StampOfAGreyPictureKeepsItsGreys) {
    ASSERT_EQ(SaveWithStamp(fixtures::Stripes(2, 1), path, kFormatJfif444, 8, 20, 8, 8, 8),
              platform::kImagingOk);
    const Segment stamp = Segments(fixtures::ReadFileBytes(path))[1];
    const QByteArray palette = stamp.data.mid(8, 768);
    for (int i = 0; i + 2 < palette.size(); i += 3) {
        EXPECT_TRUE(palette[i] == palette[i + 1] && palette[i + 1] == palette[i + 2]) << i;
    }
}

TEST_F(JpegFiles, StampsTheSegmentCannotHoldOrOtherFormatsAreRefused) {
    EXPECT_EQ(SaveWithStamp(fixtures::Gradient(), path, kFormatJfif444, 24, 20, 64, 64, 16), kImagingBadBits);
    EXPECT_EQ(SaveWithStamp(fixtures::Gradient(), path, kFormatJfif444, 24, 20, 0, 64, 24), kImagingBadSize);
    // 2560 pixels would fit the segment, but a width of 256 does not fit its one-byte field.
    EXPECT_EQ(SaveWithStamp(fixtures::Gradient(), path, kFormatJfif444, 24, 20, 256, 10, 8), kImagingBadSize);
    // 200 * 200 * 3 = 120000 bytes, beyond the 65535 that a segment's 16-bit length can express.
    EXPECT_EQ(SaveWithStamp(fixtures::Gradient(), path, kFormatJfif444, 24, 20, 200, 200, 24),
              kImagingBadSize);
    EXPECT_EQ(SaveWithStamp(fixtures::Gradient(), path, kFormatJpegTiff444, 24, 20, 64, 64, 24),
              kImagingUnsupportedSubtype);
    EXPECT_EQ(SaveWithStamp(fixtures::Gradient(), path, kFormatWindowsBitmap, 24, 20, 64, 64, 24),
              kImagingUnsupportedSubtype);
    // Every refused call was given this path, so none of them may leave a file behind.
    EXPECT_FALSE(QFileInfo::exists(path));
}

using JpegFilesAgainstTools = JpegFiles;

TEST_F(JpegFilesAgainstTools, ImageMagickReadsStampedFiles) {
    const QString identify = QStandardPaths::findExecutable("identify");
    if (identify.isEmpty()) {
        GTEST_SKIP() << "ImageMagick's identify is not installed";
    }
    for (int bits : {8, 24}) {
        ASSERT_EQ(SaveWithStamp(fixtures::Gradient(), path, kFormatJfif411, 24, 20, 40, 30, bits),
                  platform::kImagingOk);
        QByteArray described;
        ASSERT_TRUE(fixtures::RunTool(identify, {"-format", "%w %h %m", path}, &described));
        // The main picture's size must be reported, not the stamp's 40 by 30.
        EXPECT_EQ(described.trimmed(), "64 48 JPEG");
    }
}

} // namespace
