// GIF and icon files as python3-pil and ImageMagick write them: what GetFileInfo reports is what
// Load gives, and a file cut short is an error.
#include "PictureFixtures.h"

#include "platform/picture/ImageFile.h"
#include "platform/picture/ImagingError.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Has a Python script write GIF, ICO and CUR files with PIL and ImageMagick, then checks
// GetFileInfo and Load against each other and, for the GIFs, against PIL's own decoding. The
// script takes the output directory as its argument, and the tests open its files by name through
// dir, so names in the script and the tests must agree. One test walks the pages of whole files;
// the other shortens two GIFs and expects a read error where data is missing.
const char* kGifAndIconFiles = R"(
import sys, subprocess
from PIL import Image
d = sys.argv[1]
im = Image.new('RGB', (40, 30))
for y in range(30):
    for x in range(40):
        im.putpixel((x, y), (x * 6, y * 8, (x * y) % 256))
im.save(d + '/rgb.png')
im.convert('P', palette=Image.ADAPTIVE, colors=16).save(d + '/sixteen.gif')
im.convert('P', palette=Image.ADAPTIVE, colors=200).save(d + '/many.gif', transparency=5)
frames = [im.convert('P', palette=Image.ADAPTIVE, colors=40 + 100 * i).rotate(i * 90) for i in range(3)]
frames[0].save(d + '/animated.gif', save_all=True, append_images=frames[1:], duration=100, loop=0)
im.convert('P', palette=Image.ADAPTIVE, colors=16).save(d + '/pil.ico')
subprocess.run(['/usr/bin/convert', d + '/rgb.png', '-monochrome', d + '/two.gif'], check=True)
subprocess.run(['/usr/bin/convert', d + '/rgb.png', '-colors', '16', d + '/magick.ico'], check=True)
subprocess.run(['/usr/bin/convert', d + '/rgb.png', 'cur:' + d + '/magick.cur'], check=True)
)";

class GifAndIconAgainstTools : public fixtures::FilesMadeByTools {
protected:
    GifAndIconAgainstTools() : FilesMadeByTools(kGifAndIconFiles) {}
};

TEST_F(GifAndIconAgainstTools, FileInfoReportsTheDepthAndPagesLoadGives) {
    // Colour counts set the expected depths: 2 colours give 1 bit, 16 give 4 and 200 give 8. The
    // first animated frame is limited to 40 colours, yet 8 bits are expected for it as for the
    // other two.
    const struct {
        const char* name;
        int bits; // 0: whatever Load gives
        // 0 leaves the page count unchecked.
        int pages;
    } files[] = {{"two.gif", 1, 1}, {"sixteen.gif", 4, 1}, {"many.gif", 8, 1},  {"animated.gif", 8, 3},
                 {"pil.ico", 0, 0}, {"magick.ico", 0, 1},  {"magick.cur", 0, 1}};
    for (const auto& f : files) {
        const QString path = dir.filePath(f.name);
        fixtures::AddFuzzSeed("image_detect", f.name, fixtures::ReadFileBytes(path));
        ImageFileInfo first;
        // Page 1 is asked first because its info also carries the page count that bounds the loop
        // below.
        ASSERT_EQ(GetFileInfo(path, 1, first), platform::kImagingOk) << f.name;
        if (f.pages > 0) {
            EXPECT_EQ(first.InfoTotalPages, f.pages) << f.name;
        }
        for (int page = 1; page <= first.InfoTotalPages; ++page) {
            ImageFileInfo info;
            ASSERT_EQ(GetFileInfo(path, page, info), platform::kImagingOk) << f.name << " page " << page;
            Picture picture;
            ASSERT_EQ(Load(path, 0, page, 1, picture), platform::kImagingOk) << f.name << " page " << page;
            EXPECT_EQ(info.InfoBits, picture.Bits()) << f.name << " page " << page;
            EXPECT_EQ(QSize(info.InfoWidth, info.InfoHeight), picture.pixels().size()) << f.name;
            // For icons and cursors, with bits 0, the checks end at info and picture agreeing;
            // depth and pixels are not compared with outside values.
            if (f.bits > 0) {
                EXPECT_EQ(picture.Bits(), f.bits) << f.name;
                // Pages count from 1 here but PIL's frames from 0, so page 3 is compared with
                // frame 2.
                const QImage expected = fixtures::DecodedByPil(path, page - 1);
                EXPECT_EQ(fixtures::MaxChannelDifference(picture.pixels(), expected), 0)
                    << f.name << " page " << page;
            }
        }
    }
}

TEST_F(GifAndIconAgainstTools, AGifCutShortIsAReadErrorFromTheFrameItCuts) {
    const QByteArray whole = fixtures::ReadFileBytes(dir.filePath("animated.gif"));
    const QString cut = dir.filePath("cut.gif");
    // Dropping 20 bytes damages only the end of the file: page 1 must still load, while page 3,
    // the last frame, must fail.
    fixtures::WriteFileBytes(cut, whole.left(whole.size() - 20));
    Picture picture;
    EXPECT_EQ(Load(cut, 0, 1, 1, picture), platform::kImagingOk);
    EXPECT_EQ(Load(cut, 0, 3, 1, picture), kImagingReadError);
    // The GIF header and a full table of 256 colours take 13 + 768 = 781 bytes, so a cut at 900
    // falls beyond them and leaves the only frame incomplete.
    fixtures::WriteFileBytes(cut, fixtures::ReadFileBytes(dir.filePath("many.gif")).left(900));
    EXPECT_EQ(Load(cut, 0, 0, -1, picture), kImagingReadError);
}

} // namespace
