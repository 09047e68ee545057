// The stretched underlay against python3-pil's resampling of the same texture.
#include "../PictureFixtures.h"
#include "platform/picture/Filters.h"
#include "support/IndependentTools.h"

#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

using namespace platform;
using namespace platform::test;

namespace {

// Distinct, uneven colours, so a shifted sampling grid would show.
Picture Texture(int width, int height) {
    return Painted(width, height, [](int x, int y) {
        return qRgb((x * 97 + y * 31) % 256, (x * 13 + y * 151) % 256, (x * y * 7 + 40) % 256);
    });
}

// The texture as PIL resizes it with `filter` (BILINEAR or BOX); null when PIL cannot be run.
QImage ResizedByPil(const Picture& texture, int width, int height, const char* filter) {
    QTemporaryDir dir;
    const QString path = dir.filePath("texture.png");
    if (!texture.pixels().save(path)) {
        return {};
    }
    static const char* script =
        "import sys\n"
        "from PIL import Image\n"
        "im = Image.open(sys.argv[1]).convert('RGB')\n"
        "size = (int(sys.argv[2]), int(sys.argv[3]))\n"
        "im.resize(size, getattr(Image, sys.argv[4])).save(sys.stdout.buffer, 'PPM')\n";
    QByteArray ppm;
    if (!testing_support::RunTool(
            testing_support::kPython,
            {"-c", script, path, QString::number(width), QString::number(height), filter}, &ppm)) {
        return {};
    }
    return QImage::fromData(ppm, "PPM").convertToFormat(QImage::Format_RGB32);
}

// A white picture takes the stretched texture's colours unchanged.
void ExpectStretchedLikePil(int fromWidth, int fromHeight, int toWidth, int toHeight, const char* filter) {
    const Picture texture = Texture(fromWidth, fromHeight);
    const QImage reference = ResizedByPil(texture, toWidth, toHeight, filter);
    if (reference.isNull()) {
        GTEST_SKIP() << "python3-pil is not installed";
    }
    Picture picture = Solid(toWidth, toHeight, 0xFFFFFF);
    ASSERT_EQ(Underlay(picture, texture, kUnderlayStretch), kImagingOk);
    // Both round the fixed-point blends of each axis to whole levels.
    int worst = 0;
    for (int y = 0; y < toHeight; ++y) {
        for (int x = 0; x < toWidth; ++x) {
            const QRgb ours = At(picture, x, y), theirs = reference.pixel(x, y);
            worst =
                std::max({worst, std::abs(qRed(ours) - qRed(theirs)), std::abs(qGreen(ours) - qGreen(theirs)),
                          std::abs(qBlue(ours) - qBlue(theirs))});
        }
    }
    EXPECT_LE(worst, 1);
}

TEST(UnderlayStretchAgainstTools, GrowingBlendsNeighboursAsPilsBilinearResizeDoes) {
    ExpectStretchedLikePil(7, 5, 29, 17, "BILINEAR");
}

TEST(UnderlayStretchAgainstTools, ShrinkingAveragesAreasAsPilsBoxResizeDoes) {
    ExpectStretchedLikePil(39, 33, 13, 11, "BOX"); // whole pixels per output pixel, as PIL's box counts them
}

} // namespace
