// TIFF files of kinds we never write, made by independent tools and read as ImageMagick reads them.
#include "PictureFixtures.h"

#include "platform/picture/ImageFile.h"
#include "platform/picture/ImagingError.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// A picture whose every pixel differs, wider than high so a quarter turn shows, with near white,
// greys and colours away from the edge of sRGB (where 8-bit Lab steps grow large); and a grey page of signed
// 16-bit samples, packed by hand.
const char* kTiffVariantFiles = R"(
import struct, sys
from PIL import Image
d = sys.argv[1]
im = Image.new('RGB', (7, 4))
colours = [(255, 255, 255), (250, 250, 245), (128, 128, 128), (0, 0, 0), (220, 60, 50), (60, 180, 70), (60, 80, 200)]
for y in range(4):
    for x in range(7):
        r, g, b = colours[x]
        im.putpixel((x, y), (r, max(0, g - y * 30), min(255, b + y * 5)))
im.save(d + '/base.tif')
samples = [-32768, -20000, -1, 0, 1, 20000, 32767, -100]
data = b''.join(struct.pack('<h', v) for v in samples)
tags = [(256, 8), (257, 1), (258, 16), (259, 1), (262, 1), (273, 8 + 2 + 10 * 12 + 4), (277, 1),
        (278, 1), (279, len(data)), (339, 2)]
ifd = struct.pack('<H', len(tags)) + b''.join(struct.pack('<HHIHH', t, 3, 1, v, 0) for t, v in tags)
open(d + '/signed16.tif', 'wb').write(struct.pack('<2sHI', b'II', 42, 8) + ifd + b'\0\0\0\0' + data)
)";

class TiffVariantsAgainstTools : public fixtures::FilesMadeByTools {
protected:
    TiffVariantsAgainstTools() : FilesMadeByTools(kTiffVariantFiles) {}
    // Made from the base picture by ImageMagick with the given options.
    QString Converted(const QString& name, const QStringList& options) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(fixtures::RunTool(fixtures::kImageMagick,
                                      QStringList{dir.filePath("base.tif")} + options + QStringList{path}));
        return path;
    }
    // Loads the file and compares it with ImageMagick's reading; returns the largest difference.
    // `fileBits` are the bits a pixel has in the file, `bits` the depth of the picture it gives.
    int DifferenceFromImageMagick(const QString& path, int bits, int fileBits = 0) {
        ImageFileInfo info;
        EXPECT_EQ(GetFileInfo(path, 0, info), platform::kImagingOk);
        Picture picture;
        EXPECT_EQ(Load(path, 0, 0, -1, picture), platform::kImagingOk);
        EXPECT_EQ(info.InfoBits, fileBits != 0 ? fileBits : bits);
        EXPECT_EQ(picture.Bits(), bits);
        const QImage expected = fixtures::DecodedByImageMagick(path);
        EXPECT_EQ(QSize(info.InfoWidth, info.InfoHeight), expected.size());
        if (picture.pixels().size() != expected.size()) {
            ADD_FAILURE() << "size " << picture.Width() << " x " << picture.Height();
            return 256;
        }
        return fixtures::MaxChannelDifference(picture.pixels(), expected);
    }
};

TEST_F(TiffVariantsAgainstTools, EveryOrientationComesOutUpright) {
    for (int orientation = 1; orientation <= 8; ++orientation) {
        const QString path = dir.filePath(QStringLiteral("oriented%1.tif").arg(orientation));
        QFile::copy(dir.filePath("base.tif"), path);
        ASSERT_TRUE(fixtures::RunTool("/usr/bin/tiffset", {"-s", "274", QString::number(orientation), path}));
        EXPECT_EQ(DifferenceFromImageMagick(path, 24), 0) << "orientation " << orientation;
    }
}

TEST_F(TiffVariantsAgainstTools, LabPagesGiveTheirColours) {
    // ImageMagick's Lab file names a D65 white; PIL's names none, so its white is D50.
    const QString byMagick = Converted("lab.tif", {"-colorspace", "Lab"});
    EXPECT_LE(DifferenceFromImageMagick(byMagick, 24), 4); // 8-bit Lab steps
    EXPECT_LE(
        DifferenceFromImageMagick(Converted("lab16.tif", {"-colorspace", "Lab", "-depth", "16"}), 24, 48), 1);
    const QString byPil = dir.filePath("lab_pil.tif");
    ASSERT_TRUE(
        fixtures::RunTool(fixtures::kPython, {"-c",
                                              "import sys; from PIL import Image; "
                                              "Image.open(sys.argv[1]).convert('LAB').save(sys.argv[2])",
                                              dir.filePath("base.tif"), byPil}));
    Picture original;
    Picture lab;
    ASSERT_EQ(Load(dir.filePath("base.tif"), 0, 0, -1, original), platform::kImagingOk);
    ASSERT_EQ(Load(byPil, 0, 0, -1, lab), platform::kImagingOk);
    EXPECT_LE(fixtures::MaxChannelDifference(lab.pixels(), original.pixels()), 4);
}

TEST_F(TiffVariantsAgainstTools, InkPagesRawOrJpegCompressedBecomeColour) {
    EXPECT_LE(DifferenceFromImageMagick(Converted("cmyk.tif", {"-colorspace", "CMYK"}), 24, 32), 1);
    EXPECT_LE(DifferenceFromImageMagick(
                  Converted("cmyk_jpeg.tif", {"-colorspace", "CMYK", "-compress", "JPEG"}), 24, 32),
              2);
}

TEST_F(TiffVariantsAgainstTools, SignedSamplesRunFromBlackThroughGreyToWhite) {
    // held as an 8-bit grey picture
    EXPECT_LE(DifferenceFromImageMagick(dir.filePath("signed16.tif"), 8, 16), 1);
}

} // namespace
