// A partly transparent pixel reads as the same colour whichever format holds it.
#include "PictureFixtures.h"

#include "platform/picture/ImageFile.h"
#include "platform/picture/ImagingError.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Every alpha level against a spread of channel values, as a PNG (Qt's plug-in reads it), a Targa,
// a bitmap with an alpha mask and a TIFF with unassociated alpha (each read by our own decoder).
const char* kTransparencyFiles = R"(
import subprocess, sys
from PIL import Image
d = sys.argv[1]
im = Image.new('RGBA', (32, 256))
for a in range(256):
    for x in range(32):
        im.putpixel((x, a), (x * 8, 255 - x * 8, (x * 37 + a) % 256, a))
im.save(d + '/alpha.png')
im.save(d + '/alpha.tga')
im.save(d + '/alpha.tif')
subprocess.run(['/usr/bin/convert', d + '/alpha.png', d + '/alpha.bmp'], check=True)
)";

class TransparencyOnWhiteAgainstTools : public fixtures::FilesMadeByTools {
protected:
    TransparencyOnWhiteAgainstTools() : FilesMadeByTools(kTransparencyFiles) {}
};

TEST_F(TransparencyOnWhiteAgainstTools, EveryFormatMixesWithWhiteExactlyAsPilDoes) {
    const QImage expected = fixtures::DecodedByPil(dir.filePath("alpha.png"));
    ASSERT_FALSE(expected.isNull());
    for (const char* name : {"alpha.png", "alpha.tga", "alpha.bmp", "alpha.tif"}) {
        Picture picture;
        ASSERT_EQ(Load(dir.filePath(name), 0, 0, -1, picture), kImagingOk) << name;
        ASSERT_EQ(picture.pixels().size(), expected.size()) << name;
        EXPECT_EQ(fixtures::MaxChannelDifference(picture.pixels(), expected), 0) << name;
    }
}

} // namespace
