// The optimised palette against python3-pil's median cut: on smooth pictures of more colours than
// entries nearly every entry is used and the error stays near PIL's; a picture of no more colours
// than entries keeps every colour.
#include "PictureFixtures.h"
#include "platform/picture/ColorRes.h"
#include "platform/picture/ImagingError.h"
#include "platform/picture/Palettes.h"
#include "support/IndependentTools.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace platform;
using namespace platform::test;

namespace {

// The picture reduced to `colours` by PIL's median cut, without dithering.
const char* kPilMedianCut = "import sys\n"
                            "from PIL import Image\n"
                            "im = Image.open(sys.argv[1]).convert('RGB')\n"
                            "im.quantize(int(sys.argv[3]), method=Image.Quantize.MEDIANCUT).convert('RGB')"
                            ".save(sys.argv[2])\n";

int ColourCount(const QImage& image) {
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            seen.insert(image.pixel(x, y));
        }
    }
    return static_cast<int>(seen.size());
}

// The mean difference of a channel between two pictures of the same size.
double MeanError(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum +=
                std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * a.width() * a.height());
}

// A gradient of many colours in a narrow range; a photograph's smooth shading (the plasma
// enlarged), and the same in pale colours; a photograph's fine detail, with more colours than
// are counted one by one.
QList<std::pair<const char*, QImage>> SmoothPictures() {
    const QImage gradient = Painted(160, 120, [](int x, int y) {
                                return qRgb(30 + x * 3 / 8, 80 + y / 5, 150 + (x + y) / 40);
                            }).pixels();
    const QImage smooth = testing_support::PhotoLike(40, 30)
                              .scaled(160, 120, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGB32);
    const QImage pale = Painted(160, 120, [&smooth](int x, int y) {
                            const QRgb c = smooth.pixel(x, y);
                            return qRgb(90 + qRed(c) / 6, 100 + qGreen(c) / 6, 110 + qBlue(c) / 6);
                        }).pixels();
    return {{"gradient", gradient},
            {"smooth photo", smooth},
            {"pale smooth photo", pale},
            {"detailed photo", testing_support::PhotoLike(320, 240)}};
}

TEST(OptimizedPaletteAgainstTools, SmoothPicturesUseNearlyEveryEntryWithAnErrorNearAMedianCuts) {
    if (!testing_support::HaveImageTools()) {
        GTEST_SKIP() << "ImageMagick or python3-pil is not installed";
    }
    for (const auto& [name, image] : SmoothPictures()) {
        for (const int bits : {8, 4}) {
            SCOPED_TRACE(testing::Message() << name << ", " << bits << " bits");
            const int entries = 1 << bits;
            ASSERT_GT(ColourCount(image), entries);
            Picture ours(image, 24);
            ASSERT_EQ(ColorRes(ours, bits, kPaletteOptimized, kDitherNone, entries), platform::kImagingOk);
            const QImage theirs = testing_support::ThroughTool(
                testing_support::kPython, {"-c", kPilMedianCut, "IN", "OUT", QString::number(entries)},
                image);
            ASSERT_EQ(theirs.size(), image.size());
            const double ourError = MeanError(image, ours.pixels()), theirError = MeanError(image, theirs);
            EXPECT_GE(ColourCount(ours.pixels()), entries * 15 / 16);
            EXPECT_LE(ourError, theirError * 1.15) << "PIL's error " << theirError;
        }
    }
}

// As many colours as entries, close together and spread over the cube, are kept one by one.
TEST(OptimizedPaletteTest, NoMoreColoursThanEntriesAreKeptExactly) {
    for (const int bits : {8, 4}) {
        const int entries = 1 << bits;
        const Picture picture = Painted(64, 16, [entries](int x, int y) {
            const int i = (x + y * 64) % entries;
            return i % 2 ? qRgb(100 + i % 4, 100 + i / 4 % 4, 100 + i / 16)
                         : qRgb(i * 37 % 256, i * 91 % 256, i);
        });
        Picture reduced = picture;
        ASSERT_EQ(ColorRes(reduced, bits, kPaletteOptimized, kDitherFloydSteinberg, entries),
                  platform::kImagingOk);
        EXPECT_EQ(reduced.pixels(), picture.pixels()) << bits;
        EXPECT_EQ(reduced.palette().size(), ColourCount(picture.pixels()));
    }
}

} // namespace
