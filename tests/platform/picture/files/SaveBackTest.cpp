// A picture written back into the file it came from: its own format, depth and page, checked
// with ImageMagick, libtiff's tools and PIL.
#include "PictureFixtures.h"

#include "platform/picture/ColorOps.h"
#include "platform/picture/ImageFile.h"
#include "platform/picture/ImagingError.h"

#include <QCryptographicHash>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

const QString kConvert = QStringLiteral("/usr/bin/convert");
const QString kPython = QStringLiteral("/usr/bin/python3");

// Runs a tool; its standard output, or a failure of the test.
QByteArray RunTool(const QString& program, const QStringList& arguments, int* exitCode = nullptr) {
    const testing_support::ProgramRun run = testing_support::RunProgram(program, arguments, 30);
    EXPECT_TRUE(run.ended) << program.toStdString();
    if (exitCode) {
        *exitCode = run.exitCode;
    } else {
        EXPECT_EQ(run.exitCode, 0) << program.toStdString() << ": " << run.errors.toStdString();
    }
    return run.output.trimmed();
}

// What PIL reads: the number of pages, the mode and the RGB pixels of one page (as a digest).
QByteArray PilPage(const QString& path, int page) {
    const QString script = QStringLiteral("import hashlib,sys\n"
                                          "from PIL import Image\n"
                                          "im=Image.open(sys.argv[1]); im.seek(int(sys.argv[2]))\n"
                                          "print(getattr(im,'n_frames',1), im.mode, "
                                          "hashlib.md5(im.convert('RGB').tobytes()).hexdigest())");
    return RunTool(kPython, {"-c", script, path, QString::number(page - 1)});
}

QByteArray RgbDigest(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    QCryptographicHash hash(QCryptographicHash::Md5);
    for (int y = 0; y < rgb.height(); ++y) {
        hash.addData(QByteArrayView(rgb.constScanLine(y), rgb.width() * 3));
    }
    return hash.result().toHex();
}

class SaveBackAgainstTools : public testing::Test {
protected:
    void SetUp() override {
        if (!QFileInfo::exists(kConvert) || !QFileInfo::exists(kPython) ||
            QStandardPaths::findExecutable("tiffsplit").isEmpty()) {
            GTEST_SKIP() << "ImageMagick, python3-pil or libtiff-tools is missing";
        }
    }
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir;
};

// Page n of a TIFF made by ImageMagick (three pages of different sizes, LZW) is replaced by
// an edited picture; every other page stays exactly as it was, in either byte order, and the
// bytes of the old file are all kept but for the links to the new page.
TEST_F(SaveBackAgainstTools, ATiffPageIsReplacedAndTheOtherPagesStayAsTheyWere) {
    const Picture edited = fixtures::Stripes(9, 24, 29, 17);
    for (const char* endian : {"LSB", "MSB"}) {
        for (int page = 1; page <= 3; ++page) {
            const QString path = Path("pages.tif");
            QFile::remove(path);
            RunTool(kConvert,
                    {"-size", "40x30", "gradient:red-blue", "-size", "50x20", "plasma:fractal", "-seed", "1",
                     "-size", "30x30", "xc:green", "-compress", "lzw", "-endian", endian, path});
            const QByteArray before = fixtures::ReadFileBytes(path);
            const QString original = Path("original.tif");
            fixtures::WriteFileBytes(original, before);
            ImageFileInfo info;
            ASSERT_EQ(GetFileInfo(path, page, info), platform::kImagingOk);
            ASSERT_EQ(info.InfoTotalPages, 3);

            ASSERT_EQ(platform::SaveBack(edited, path, info.InfoFormat, info.InfoBits, 2, page),
                      platform::kImagingOk);

            const QByteArray after = fixtures::ReadFileBytes(path);
            ASSERT_GE(after.size(), before.size());
            int changed = 0;
            for (qsizetype i = 0; i < before.size(); ++i) {
                changed += before[i] != after[i];
            }
            EXPECT_LE(changed, 8) << endian << " page " << page;
            RunTool("tiffsplit", {original, Path("old-")});
            RunTool("tiffsplit", {path, Path("new-")});
            for (const char* part : {"aaa", "aab", "aac"}) {
                const bool replaced = part[2] - 'a' + 1 == page;
                int exitCode = -1; // tiffcmp ends with 0 after some differences too: it prints them
                const QByteArray differences = RunTool(
                    "tiffcmp", {Path("old-") + part + ".tif", Path("new-") + part + ".tif"}, &exitCode);
                EXPECT_EQ(exitCode == 0 && differences.isEmpty(), !replaced)
                    << endian << " page " << page << " part " << part;
            }
            const QList<QByteArray> read = PilPage(path, page).split(' ');
            ASSERT_EQ(read.size(), 3);
            EXPECT_EQ(read[0], "3");
            EXPECT_EQ(read[2], RgbDigest(edited.pixels())) << endian << " page " << page;
        }
    }
}

// Formats only Qt writes keep their format and depth; GIF, which nothing here writes, is
// refused and the file left alone.
TEST_F(SaveBackAgainstTools, QtWrittenFormatsKeepTheirFormatAndDepth) {
    struct Case {
        const char* file;
        const char* magick; // how ImageMagick writes the starting file
        int format;
        int bits;
        const char* pilMode;
    };
    const Picture edited = fixtures::Stripes(9, 24, 29, 17);
    for (const Case& c :
         {Case{"a.png", "PNG24:", kFormatPng, 24, "RGB"}, Case{"b.png", "PNG32:", kFormatPng, 32, "RGBA"},
          Case{"c.png", "PNG8:", kFormatPng, 8, "P"}, Case{"d.ppm", "PPM:", kFormatPnm, 24, "RGB"},
          Case{"e.webp", "WEBP:", kFormatWebp, 24, "RGB"}}) {
        const QString path = Path(c.file);
        RunTool(kConvert, {"-size", "29x17", "gradient:red-blue", QString::fromLatin1(c.magick) + path});
        ImageFileInfo info;
        ASSERT_EQ(GetFileInfo(path, 1, info), platform::kImagingOk) << c.file;
        ASSERT_EQ(info.InfoFormat, c.format) << c.file;
        ASSERT_EQ(platform::SaveBack(edited, path, info.InfoFormat, info.InfoBits, 2, 1),
                  platform::kImagingOk)
            << c.file;
        ASSERT_EQ(GetFileInfo(path, 1, info), platform::kImagingOk) << c.file;
        EXPECT_EQ(info.InfoFormat, c.format) << c.file;
        EXPECT_EQ(info.InfoBits, c.bits) << c.file;
        const QList<QByteArray> read = PilPage(path, 1).split(' ');
        ASSERT_EQ(read.size(), 3) << c.file;
        EXPECT_EQ(read[1], c.pilMode) << c.file;
        EXPECT_EQ(read[2], RgbDigest(edited.pixels())) << c.file;
    }

    const QString gif = Path("f.gif");
    RunTool(kConvert, {"-size", "29x17", "gradient:red-blue", gif});
    const QByteArray before = fixtures::ReadFileBytes(gif);
    EXPECT_FALSE(CanSaveFormat(kFormatGif));
    EXPECT_EQ(platform::SaveBack(edited, gif, kFormatGif, 8, 2, 1), kImagingBadFormat);
    EXPECT_EQ(fixtures::ReadFileBytes(gif), before);
}

} // namespace

// Files of 16 bits a sample, as the image window writes them back (their own format, the bits the
// file information gives, their page): every level the window shows is kept, and grey stays grey.
TEST_F(SaveBackAgainstTools, SixteenBitTiffsKeepTheLevelsTheWindowShowsAndGreyStaysGrey) {
    const struct {
        const char* name;
        QStringList colour;
        int fileBits, writtenBits, samples;
    } files[] = {{"rgb16.tif", {}, 48, 24, 3}, {"grey16.tif", {"-colorspace", "Gray"}, 16, 16, 1}};
    for (const auto& f : files) {
        const QString path = Path(f.name);
        RunTool(kConvert, QStringList{"-seed", "7", "-size", "64x48", "plasma:"} + f.colour +
                              QStringList{"-depth", "16", path});
        const QImage original = fixtures::DecodedByImageMagick(path);
        ImageFileInfo info;
        ASSERT_EQ(GetFileInfo(path, 0, info), platform::kImagingOk);
        EXPECT_EQ(info.InfoBits, f.fileBits) << f.name;
        Picture picture;
        ASSERT_EQ(Load(path, 0, 0, -1, picture), platform::kImagingOk);
        EXPECT_LE(fixtures::MaxChannelDifference(picture.pixels(), original), 1) << f.name;
        const QImage shown = picture.pixels();
        ASSERT_EQ(Invert(picture), platform::kImagingOk);
        ASSERT_EQ(Invert(picture), platform::kImagingOk);
        ASSERT_EQ(platform::SaveBack(picture, path, info.InfoFormat, info.InfoBits, 2, info.InfoPage),
                  platform::kImagingOk);

        EXPECT_EQ(fixtures::MaxChannelDifference(fixtures::DecodedByImageMagick(path), shown), 0) << f.name;
        const QByteArray described = RunTool("/usr/bin/tiffinfo", {path});
        EXPECT_TRUE(described.contains(QByteArray("Samples/Pixel: ") + QByteArray::number(f.samples)))
            << f.name << "\n"
            << described.toStdString();
        ASSERT_EQ(GetFileInfo(path, 0, info), platform::kImagingOk);
        EXPECT_EQ(info.InfoBits, f.writtenBits) << f.name;
    }
}
