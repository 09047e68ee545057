// RGB TIFF files laid out by libtiff's own copying tool: strips of several rows, the last one
// short, raw or compressed, top-down or bottom-up, all read as the same picture.
#include "PictureFixtures.h"

#include "platform/picture/ImageFile.h"
#include "platform/picture/codecs/ImageFileFormat.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(StripedTiffAgainstTools, EveryStripLayoutReadsAsTheSamePicture) {
    if (!QFile::exists("/usr/bin/tiffcp")) {
        GTEST_SKIP() << "libtiff-tools is not installed";
    }
    QTemporaryDir dir;
    const Picture original = fixtures::Gradient(67, 45);
    const QString source = dir.filePath("source.tif");
    ASSERT_EQ(Save(original, source, kFormatTiff, 24, 0, 0), platform::kImagingOk);
    const QImage flipped = original.pixels().mirrored(false, true);
    const struct {
        QStringList options;
        bool bottomUp; // the orientation tag says the rows run from the bottom
        const QImage& expected;
    } cases[] = {
        {{"-r", "7", "-c", "none"}, false, original.pixels()},
        {{"-r", "1000", "-c", "none"}, false, original.pixels()},
        {{"-r", "7", "-c", "lzw"}, false, original.pixels()},
        {{"-r", "7", "-c", "none"}, true, flipped},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        const QString copy = dir.filePath("copy.tif");
        QFile::remove(copy);
        ASSERT_TRUE(fixtures::RunTool("/usr/bin/tiffcp", c.options + QStringList{source, copy}));
        if (c.bottomUp) {
            ASSERT_TRUE(fixtures::RunTool("/usr/bin/tiffset", {"-s", "274", "4", copy}));
        }
        Picture loaded;
        ASSERT_EQ(Load(copy, 0, 1, 1, loaded), platform::kImagingOk);
        EXPECT_EQ(loaded.pixels(), c.expected);
        EXPECT_EQ(loaded.Bits(), 24);
    }
}

} // namespace
