#include "PictureFixtures.h"
#include "platform/picture/ImageFile.h"
#include "platform/picture/codecs/PngCodec.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageWriter>
#include <QRandomGenerator>
#include <zlib.h>

namespace {

using platform::EncodePng;
using platform::kImagingOk;
using platform::Picture;
using platform::Threads;

struct Chunk {
    QByteArray type, data;
};

// The chunks of a PNG file, in order; empty when the signature or a chunk's CRC is wrong.
std::vector<Chunk> ChunksOf(const QByteArray& png) {
    std::vector<Chunk> chunks;
    if (!png.startsWith("\x89PNG\r\n\x1a\n")) {
        return {};
    }
    for (qsizetype at = 8; at + 12 <= png.size();) {
        const auto* p = reinterpret_cast<const uchar*>(png.constData() + at);
        const qsizetype size = qsizetype{p[0]} << 24 | p[1] << 16 | p[2] << 8 | p[3];
        const uLong crc = crc32(0, p + 4, static_cast<uInt>(size + 4));
        const uchar* end = p + 8 + size;
        if (at + 12 + size > png.size() ||
            crc != (uLong{end[0]} << 24 | end[1] << 16 | end[2] << 8 | end[3])) {
            return {};
        }
        chunks.push_back({png.mid(at + 4, 4), png.mid(at + 8, size)});
        at += 12 + size;
    }
    return chunks;
}

// The filtered lines that the IDAT chunks hold, inflated with zlib, which checks the stream's
// checksum; empty when the stream is damaged.
QByteArray FilteredLines(const std::vector<Chunk>& chunks, qsizetype size) {
    QByteArray stream;
    for (const Chunk& c : chunks) {
        if (c.type == "IDAT") {
            stream += c.data;
        }
    }
    QByteArray lines(size, '\0');
    uLongf length = static_cast<uLongf>(size);
    const int result =
        uncompress(reinterpret_cast<Bytef*>(lines.data()), &length,
                   reinterpret_cast<const Bytef*>(stream.constData()), static_cast<uLong>(stream.size()));
    return result == Z_OK && length == static_cast<uLongf>(size) ? lines : QByteArray();
}

QByteArray Encoded(const Picture& picture, int bits, Threads threads) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_EQ(EncodePng(picture, bits, buffer, threads), kImagingOk);
    return bytes;
}

// What Qt's writer, which uses libpng, makes of the same picture.
QByteArray EncodedByQt(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(QImageWriter(&buffer, "png").write(image));
    return bytes;
}

// The pixels as red, green, blue and alpha bytes, the way the tools below print them. Pictures
// are opaque.
QByteArray RgbaBytes(const QImage& image) {
    QByteArray out;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            const char rgba[] = {char(qRed(c)), char(qGreen(c)), char(qBlue(c)), char(255)};
            out.append(rgba, 4);
        }
    }
    return out;
}

QByteArray RgbaByPil(const QString& path) {
    QByteArray out;
    EXPECT_TRUE(fixtures::RunTool(
        fixtures::kPython,
        {"-c",
         "import sys\nfrom PIL import "
         "Image\nsys.stdout.buffer.write(Image.open(sys.argv[1]).convert('RGBA').tobytes())",
         path},
        &out));
    return out;
}

QByteArray RgbaByImageMagick(const QString& path) {
    QByteArray out;
    EXPECT_TRUE(fixtures::RunTool(fixtures::kImageMagick, {path, "-depth", "8", "rgba:-"}, &out));
    return out;
}

enum Content { kNoise, kGradient, kGrey, kFlat };

QImage Made(int width, int height, Content content) {
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(static_cast<quint32>(width) * 7919u + static_cast<quint32>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int g = (x * 3 + y * 5) & 0xFF;
            const QRgb c = content == kNoise      ? random.generate() | 0xFF000000
                           : content == kGradient ? qRgb(x * 255 / width, y * 255 / height, 128)
                           : content == kGrey     ? qRgb(g, g, g)
                                                  : qRgb(200, 10, 90);
            image.setPixel(x, y, c);
        }
    }
    return image;
}

// libpng, and so Qt's reader, refuses a PNG wider or higher than 1,000,000 pixels: a picture of
// that size is written by either writer (ours for 24 bits, Qt's for 8) and read back, one a pixel
// larger is refused before any file is written.
TEST(PngWriter, WritesOnlyWhatCanBeReadBack) {
    QTemporaryDir dir;
    for (const QSize largest : {QSize(1'000'000, 1), QSize(1, 1'000'000)}) {
        for (const int bits : {24, 8}) {
            const std::string name = std::to_string(largest.width()) + "x" +
                                     std::to_string(largest.height()) + " at " + std::to_string(bits);
            const QString path = dir.filePath(QStringLiteral("largest-%1.png").arg(bits));
            const Picture picture(Made(largest.width(), largest.height(), kGradient), bits);
            ASSERT_EQ(platform::Save(picture, path, platform::kFormatPng, bits, 0, 0), kImagingOk) << name;
            Picture loaded;
            ASSERT_EQ(platform::Load(path, 0, 1, 1, loaded), kImagingOk) << name;
            EXPECT_EQ(loaded.pixels().size(), largest) << name;
            if (bits == 24) {
                EXPECT_EQ(loaded.pixels(), picture.pixels()) << name;
            }

            const QSize larger = largest + QSize(largest.width() > 1, largest.height() > 1);
            const QString refused = dir.filePath(QStringLiteral("larger-%1.png").arg(bits));
            EXPECT_EQ(platform::Save(Picture(Made(larger.width(), larger.height(), kFlat), bits), refused,
                                     platform::kFormatPng, bits, 0, 0),
                      platform::kImagingBadSize)
                << name;
            EXPECT_FALSE(QFile::exists(refused)) << name;
        }
    }
}

class PngWriterAgainstTools : public testing::Test {
protected:
    void SetUp() override {
        if (!testing_support::HaveImageTools()) {
            GTEST_SKIP() << "ImageMagick or python3-pil is not installed";
        }
    }
    QTemporaryDir dir;
};

// Pictures of odd sizes, one pixel wide or high, and big enough for many bands and turns: the file
// is the same on one thread and on many, PIL, ImageMagick and our loader read every pixel back,
// and the lines inside are the very ones libpng filters (through Qt's writer), so its choice of
// filter is kept.
TEST_F(PngWriterAgainstTools, PicturesReadBackExactlyAndLinesMatchLibpng) {
    const struct {
        int width, height;
        Content content;
        int bits;
    } cases[] = {
        {1, 1, kNoise, 24},      {1, 37, kGradient, 24},     {37, 1, kNoise, 32},
        {301, 7, kGrey, 24},     {29, 17, kFlat, 32},        {2, 300, kNoise, 32},
        {1500, 400, kNoise, 24}, {1103, 611, kGradient, 24}, {700, 333, kGrey, 32},
    };
    for (const auto& c : cases) {
        const std::string name = std::to_string(c.width) + "x" + std::to_string(c.height) + " content " +
                                 std::to_string(c.content) + " at " + std::to_string(c.bits);
        const Picture picture(Made(c.width, c.height, c.content), c.bits);
        const QImage& image = picture.pixels();
        const QByteArray png = Encoded(picture, c.bits, Threads{});
        EXPECT_EQ(Encoded(picture, c.bits, Threads{.count = 3}), png) << name;
        EXPECT_EQ(Encoded(picture, c.bits, Threads::All()), png) << name;

        const QString path = dir.filePath("picture.png");
        fixtures::WriteFileBytes(path, png);
        const QByteArray expected = RgbaBytes(image);
        EXPECT_EQ(RgbaByPil(path), expected) << name;
        EXPECT_EQ(RgbaByImageMagick(path), expected) << name;
        Picture loaded;
        ASSERT_EQ(platform::Load(path, 0, 1, 1, loaded), kImagingOk) << name;
        EXPECT_EQ(RgbaBytes(loaded.pixels()), expected) << name;

        const std::vector<Chunk> ours = ChunksOf(png),
                                 libpng = ChunksOf(EncodedByQt(
                                     c.bits == 32 ? image.convertToFormat(QImage::Format_ARGB32) : image));
        ASSERT_FALSE(ours.empty()) << name;
        const qsizetype lines = qsizetype{c.height} * (c.width * c.bits / 8 + 1);
        const QByteArray filtered = FilteredLines(ours, lines);
        ASSERT_FALSE(filtered.isEmpty()) << name;
        EXPECT_EQ(filtered, FilteredLines(libpng, lines)) << name;
    }
}

// Every chunk but the pixels' is the one Qt's writer wrote before (the resolution among them), and
// a photograph's file stays within a per cent of libpng's single stream.
TEST_F(PngWriterAgainstTools, KeepsTheChunksAndTheSizeOfLibpngsFile) {
    // ImageMagick's file gives the picture text and a colour space, which Qt would write.
    const QImage plasma = testing_support::PhotoLike(1200, 900);
    ASSERT_FALSE(plasma.isNull());
    QImage photo(plasma.size(), QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        std::copy_n(plasma.constScanLine(y), plasma.bytesPerLine(), photo.scanLine(y));
    }
    photo.setDotsPerMeterX(2835);
    photo.setDotsPerMeterY(5670);
    const QByteArray png = Encoded(Picture(photo, 24), 24, Threads::All());
    const QByteArray libpng = EncodedByQt(photo.convertToFormat(QImage::Format_RGB888));
    const auto others = [](const QByteArray& file) {
        QList<QByteArray> list;
        for (const Chunk& c : ChunksOf(file)) {
            if (c.type != "IDAT") {
                list << c.type + c.data;
            }
        }
        return list;
    };
    EXPECT_EQ(others(png), others(libpng));
    EXPECT_LE(png.size(), libpng.size() * 1.01);
    EXPECT_GE(png.size(), libpng.size() * 0.99);
}

// A picture that carries text or a colour profile (read from a PNG) gets them back in the file.
TEST_F(PngWriterAgainstTools, TextAndColourProfileAreKept) {
    QImage image = Made(40, 30, kGradient);
    image.setText("Title", "portrait");
    image.setColorSpace(QColorSpace::AdobeRgb);
    const QString path = dir.filePath("text.png");
    ASSERT_EQ(platform::Save(Picture(image, 24), path, platform::kFormatPng, 24, 0, 0), kImagingOk);
    QByteArray types;
    for (const Chunk& c : ChunksOf(fixtures::ReadFileBytes(path))) {
        types += c.type + " ";
    }
    EXPECT_TRUE(types.contains("iCCP")) << types.toStdString();
    EXPECT_TRUE(types.contains("tEXt")) << types.toStdString();
}

} // namespace
