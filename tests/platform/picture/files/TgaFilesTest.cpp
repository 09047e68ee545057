// Targa files as other programs write them, read as python3-pil reads them.
#include "PictureFixtures.h"

#include "platform/picture/ImageFile.h"
#include "platform/picture/ImagingError.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Writes every common Targa variant into the folder given as argument: PIL's own writer, and
// packed by hand what PIL does not write (16-bit pixels, an ID field, a colour map to skip or one
// that starts past index 0, rows stored right to left).
const char* kMakeVariants = R"(
import struct, sys
from PIL import Image
d = sys.argv[1]
im = Image.new('RGBA', (7, 5))
for y in range(5):
    for x in range(7):
        im.putpixel((x, y), (x * 40, y * 60, 255 - x * 30, 255 if x < 4 else 40 + y * 50))
rgb = im.convert('RGB')
im.save(d + '/rgba.tga')
im.save(d + '/rgba_rle.tga', compression='tga_rle')
rgb.save(d + '/rgb.tga')
rgb.save(d + '/rgb_rle.tga', compression='tga_rle')
rgb.save(d + '/rgb_top.tga', orientation=1)
rgb.convert('L').save(d + '/grey.tga')
rgb.convert('L').save(d + '/grey_rle.tga', compression='tga_rle', orientation=1)
pal = rgb.convert('P', palette=Image.ADAPTIVE, colors=8)
pal.save(d + '/mapped.tga')
pal.save(d + '/mapped_rle.tga', compression='tga_rle')
def header(id_length, map_type, image_type, first, length, entry_bits, bits, descriptor):
    return struct.pack('<BBBHHBHHHHBB', id_length, map_type, image_type, first, length, entry_bits,
                       0, 0, 7, 5, bits, descriptor)
words = b''.join(struct.pack('<H', (x * 4) << 10 | (y * 6) << 5 | (31 - x * 4))
                 for y in range(5) for x in range(7))
open(d + '/rgb16_top_id.tga', 'wb').write(header(3, 0, 2, 0, 0, 0, 16, 0x20) + b'abc' + words)
skipped_map = bytes(range(12))
open(d + '/rgb16_skipped_map.tga', 'wb').write(header(0, 1, 2, 0, 4, 24, 16, 0x20) + skipped_map + words)
entries = bytes([0, 0, 255, 0, 255, 0, 255, 0, 0, 200, 200, 200])
indices = bytes(3 + (x + y) % 4 for y in range(5) for x in range(7))
open(d + '/mapped_from_3.tga', 'wb').write(header(0, 1, 1, 3, 4, 24, 8, 0) + entries + indices)
mirrored = b''.join(rgb.transpose(Image.FLIP_LEFT_RIGHT).tobytes('raw', 'BGR', 0, 1)[i * 21:(i + 1) * 21]
                    for i in range(5))
open(d + '/rgb_right_to_left.tga', 'wb').write(header(0, 0, 2, 0, 0, 0, 24, 0x30) + mirrored)
)";

class TgaFilesAgainstTools : public fixtures::FilesMadeByTools {
protected:
    TgaFilesAgainstTools() : FilesMadeByTools(kMakeVariants) {}
};

TEST_F(TgaFilesAgainstTools, EveryCommonVariantReadsAsAnIndependentReaderDecodesIt) {
    const struct {
        const char* name;
        int bits;
    } variants[] = {{"rgb.tga", 24},          {"rgb_rle.tga", 24},     {"rgb_top.tga", 24},
                    {"rgba.tga", 32},         {"rgba_rle.tga", 32},    {"grey.tga", 8},
                    {"grey_rle.tga", 8},      {"mapped.tga", 8},       {"mapped_rle.tga", 8},
                    {"rgb16_top_id.tga", 16}, {"mapped_from_3.tga", 8}};
    for (const auto& v : variants) {
        const QString path = dir.filePath(v.name);
        fixtures::AddFuzzSeed("tga", v.name, fixtures::ReadFileBytes(path));
        ImageFileInfo info;
        ASSERT_EQ(GetFileInfo(path, 0, info), platform::kImagingOk) << v.name;
        EXPECT_EQ(info.InfoFormat, kFormatTga) << v.name;
        EXPECT_EQ(info.InfoBits, v.bits) << v.name;
        EXPECT_EQ(QSize(info.InfoWidth, info.InfoHeight), QSize(7, 5)) << v.name;
        Picture picture;
        ASSERT_EQ(Load(path, 0, 0, -1, picture), platform::kImagingOk) << v.name;
        EXPECT_EQ(picture.Bits(), v.bits) << v.name;
        const QImage expected = fixtures::DecodedByPil(path);
        ASSERT_EQ(picture.pixels().size(), expected.size()) << v.name;
        // Mixing with white may round the other way by one level.
        EXPECT_LE(fixtures::MaxChannelDifference(picture.pixels(), expected), 1) << v.name;
    }
}

// Neither PIL nor ImageMagick honours these two; each file must read as its plain twin.
TEST_F(TgaFilesAgainstTools, RowsStoredRightToLeftAndAColourMapToSkipAreHonoured) {
    const std::pair<const char*, const char*> twins[] = {{"rgb_right_to_left.tga", "rgb.tga"},
                                                         {"rgb16_skipped_map.tga", "rgb16_top_id.tga"}};
    for (const auto& [variant, plain] : twins) {
        Picture read;
        Picture expected;
        ASSERT_EQ(Load(dir.filePath(variant), 0, 0, -1, read), platform::kImagingOk) << variant;
        ASSERT_EQ(Load(dir.filePath(plain), 0, 0, -1, expected), platform::kImagingOk) << plain;
        EXPECT_EQ(read.pixels(), expected.pixels()) << variant;
    }
}

TEST_F(TgaFilesAgainstTools, AFileCutShortIsAReadError) {
    for (const char* name : {"rgb.tga", "rgb_rle.tga", "mapped.tga", "mapped_rle.tga"}) {
        const QByteArray whole = fixtures::ReadFileBytes(dir.filePath(name));
        const QString cut = dir.filePath("cut.tga");
        // PIL ends its files with a 26-byte footer; the second cut takes the last pixel byte too.
        for (qsizetype at : {qsizetype(20), whole.size() - 27}) {
            fixtures::WriteFileBytes(cut, whole.left(at));
            Picture picture;
            EXPECT_EQ(Load(cut, 0, 0, -1, picture), kImagingReadError) << name << " cut at " << at;
        }
    }
    // A run-length header claiming far more pixels than its bytes can hold allocates nothing.
    QByteArray claim = fixtures::ReadFileBytes(dir.filePath("rgb_rle.tga")).left(40);
    claim[12] = claim[14] = '\x40'; // 8000 x 8000, within the cap on picture size
    claim[13] = claim[15] = '\x1F';
    fixtures::WriteFileBytes(dir.filePath("claim.tga"), claim);
    Picture picture;
    EXPECT_EQ(Load(dir.filePath("claim.tga"), 0, 0, -1, picture), kImagingReadError);
}

} // namespace
