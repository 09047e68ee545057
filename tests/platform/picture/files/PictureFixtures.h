#pragma once

#include "platform/picture/Picture.h"
#include "support/FileBytes.h"
#include "support/IndependentTools.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace fixtures {

// Channel levels that a 16-bit pixel holds exactly, so every lossless depth gives them back.
inline constexpr int kLevels[] = {0, 132, 255};

// A picture of `colours` (at most 27) different colours in vertical stripes, with an odd size so
// row padding and partial chroma blocks are exercised.
inline platform::Picture Stripes(int colours, int bits, int width = 37, int height = 23) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int x = 0; x < width; ++x) {
        const int c = x * colours / width;
        const QRgb colour = colours == 2 ? (c ? qRgb(255, 255, 255) : qRgb(0, 0, 0))
                                         : qRgb(kLevels[c % 3], kLevels[c / 3 % 3], kLevels[c / 9 % 3]);
        for (int y = 0; y < height; ++y) {
            image.setPixel(x, y, colour);
        }
    }
    return platform::Picture(image, bits);
}

// A smooth colour picture for the lossy formats.
inline platform::Picture Gradient(int width = 64, int height = 48) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, 128));
        }
    }
    return platform::Picture(image, 24);
}

using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;

// The grey a JPEG coder makes of each colour (its Y component).
inline QImage Luminance(const QImage& image) {
    QImage grey = image;
    for (int y = 0; y < grey.height(); ++y) {
        for (int x = 0; x < grey.width(); ++x) {
            const QRgb c = grey.pixel(x, y);
            const int level = qRound(0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c));
            grey.setPixel(x, y, qRgb(level, level, level));
        }
    }
    return grey;
}

// Largest difference of any channel between two pictures of the same size.
inline int MaxChannelDifference(const QImage& a, const QImage& b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return worst;
}

using testing_support::kImageMagick;
using testing_support::kPython;
using testing_support::RunTool;

// ImageMagick, python3-pil and libtiff's tools.
inline bool HaveIndependentReaders() {
    return QFile::exists(kImageMagick) && QFile::exists("/usr/bin/tiffset") &&
           RunTool(kPython, {"-c", "import PIL"});
}

// A test on files that independent tools make: a python3 script, given the folder, writes them
// into `dir`. Where the tools are not installed the test is skipped.
class FilesMadeByTools : public testing::Test {
protected:
    explicit FilesMadeByTools(const char* script) : script_(script) {}
    void SetUp() override {
        if (!HaveIndependentReaders()) {
            GTEST_SKIP() << "ImageMagick, python3-pil or libtiff-tools is not installed";
        }
        ASSERT_TRUE(RunTool(kPython, {"-c", script_, dir.path()}));
    }
    QTemporaryDir dir;

private:
    const char* script_;
};

// A page (0 the first) of a file as python3-pil decodes it, transparency laid on white; a null
// image when PIL cannot read it.
inline QImage DecodedByPil(const QString& path, int page = 0) {
    static const char* script =
        "import sys\n"
        "from PIL import Image\n"
        "im = Image.open(sys.argv[1])\n"
        "im.seek(int(sys.argv[2]))\n"
        "im = im.convert('RGBA')\n"
        "white = Image.new('RGBA', im.size, (255, 255, 255, 255))\n"
        "Image.alpha_composite(white, im).convert('RGB').save(sys.stdout.buffer, 'PPM')\n";
    QByteArray ppm;
    if (!RunTool(kPython, {"-c", script, path, QString::number(page)}, &ppm)) {
        return {};
    }
    return QImage::fromData(ppm, "PPM").convertToFormat(QImage::Format_RGB32);
}

// A page of a file as ImageMagick decodes it, turned upright by its orientation tag, transparency
// laid on white; a null image when ImageMagick cannot read it.
inline QImage DecodedByImageMagick(const QString& path, int page = 0) {
    QByteArray ppm;
    const QString source = QStringLiteral("%1[%2]").arg(path).arg(page);
    if (!RunTool(kImageMagick,
                 {source, "-auto-orient", "-background", "white", "-alpha", "remove", "-alpha", "off",
                  "-colorspace", "sRGB", "-depth", "8", "ppm:-"},
                 &ppm)) {
        return {};
    }
    return QImage::fromData(ppm, "PPM").convertToFormat(QImage::Format_RGB32);
}

// Stores a copy of a small file as a seed of a fuzz target's corpus.
inline void AddFuzzSeed(const char* target, const QString& name, const QByteArray& bytes) {
    const QString dir = QStringLiteral(FUZZ_CORPUS_DIR "/") + target;
    if (bytes.size() <= 4096 && QDir().mkpath(dir)) {
        WriteFileBytes(dir + "/" + name, bytes);
    }
}

} // namespace fixtures
