// JPEG files of four inks (CMYK, or YCCK as ImageMagick writes them), read as python3-pil reads them.
#include "PictureFixtures.h"

#include "platform/picture/ImageFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// PIL's CMYK file (inverted inks, Adobe's marker), the same without the marker, and ImageMagick's
// YCCK file.
const char* kJpegInkFiles = R"(
import sys, subprocess
from PIL import Image
d = sys.argv[1]
im = Image.new('RGB', (9, 6))
for y in range(6):
    for x in range(9):
        im.putpixel((x, y), (x * 28, 255 - y * 40, (x * y * 7) % 256))
im.save(d + '/rgb.png')
im.convert('CMYK').save(d + '/adobe_cmyk.jpg', quality=95)
data = open(d + '/adobe_cmyk.jpg', 'rb').read()
at = data.index(b'\xff\xee')
length = data[at + 2] << 8 | data[at + 3]
open(d + '/plain_cmyk.jpg', 'wb').write(data[:at] + data[at + 2 + length:])
subprocess.run(['/usr/bin/convert', d + '/rgb.png', '-colorspace', 'CMYK', '-define', 'jpeg:colorspace=5',
                d + '/adobe_ycck.jpg'], check=True)
)";

// The base class's SetUp runs the script with the temporary folder as its argument, so the three
// JPEG files exist before the test body starts.
class JpegInkAgainstTools : public fixtures::FilesMadeByTools {
protected:
    // The base keeps only this pointer and uses it later in SetUp, so the script must outlive the
    // fixture, as a string literal does.
    JpegInkAgainstTools() : FilesMadeByTools(kJpegInkFiles) {}
};

TEST_F(JpegInkAgainstTools, CmykAndYcckFilesReadAsColourWithInvertedInks) {
    for (const char* name : {"adobe_cmyk.jpg", "plain_cmyk.jpg", "adobe_ycck.jpg"}) {
        const QString path = dir.filePath(name);
        ImageFileInfo info;
        ASSERT_EQ(GetFileInfo(path, 0, info), platform::kImagingOk) << name;
        // Four inks a pixel are still reported as 24-bit colour, not as 32 bits.
        EXPECT_EQ(info.InfoBits, 24) << name;
        Picture picture;
        ASSERT_EQ(Load(path, 0, 0, -1, picture), platform::kImagingOk) << name;
        EXPECT_EQ(picture.Bits(), 24) << name;
        const QImage expected = fixtures::DecodedByPil(path);
        // The comparison below takes its bounds from the first image alone, so equal sizes must be
        // established first. This also stops the test when PIL gave a null image.
        ASSERT_EQ(picture.pixels().size(), expected.size()) << name;
        EXPECT_LE(fixtures::MaxChannelDifference(picture.pixels(), expected), 1) << name;
    }
}

} // namespace
