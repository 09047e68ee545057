// Tiled TIFF files of every kind of page, laid out in tiles by libtiff's own copying tool, read as
// libtiff's own converter reads them.
#include "PictureFixtures.h"

#include "platform/picture/ImageFile.h"
#include "platform/picture/ImagingError.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Pictures of colour, grey, palette and 1-bit pages, of odd sizes, one pixel wide and one high,
// each copied into tiles of sizes that are and are not whole KiB, square and not, larger than
// the picture, raw and compressed, and colour once with its planes apart; then expanded by
// tiff2rgba and written as PPM by python3-pil. The file `cases` names every copy.
const char* kTiledTiffFiles = R"(
import subprocess, sys
from PIL import Image
d = sys.argv[1]
layouts = [(16, 16, 'none', 'contig'), (48, 48, 'none', 'contig'), (16, 48, 'none', 'contig'),
           (48, 16, 'none', 'contig'), (32, 32, 'none', 'contig'), (64, 64, 'none', 'contig'),
           (128, 128, 'none', 'contig'), (16, 16, 'lzw', 'contig'), (48, 48, 'packbits', 'contig'),
           (16, 16, 'none', 'separate')]
names = []
for w, h in [(37, 23), (100, 1), (1, 100)]:
    colour = Image.new('RGB', (w, h))
    colour.putdata([(x * 255 // max(w - 1, 1), y * 255 // max(h - 1, 1), (x * 37 + y * 91) % 256)
                    for y in range(h) for x in range(w)])
    for kind, picture in [('rgb', colour), ('grey', colour.convert('L')), ('palette', colour.quantize(13)),
                          ('bilevel', colour.convert('1'))]:
        source = f'{d}/{kind}_{w}x{h}.tif'
        picture.save(source)
        for tw, th, compression, planes in layouts:
            if planes == 'separate' and kind != 'rgb':
                continue
            name = f'{kind}_{w}x{h}_{tw}x{th}_{compression}_{planes}'
            tiled, expanded = f'{d}/{name}.tif', f'{d}/{name}_rgb.tif'
            subprocess.run(['/usr/bin/tiffcp', '-t', '-w', str(tw), '-l', str(th), '-c', compression,
                            '-p', planes, source, tiled], check=True)
            subprocess.run(['/usr/bin/tiff2rgba', '-n', tiled, expanded], check=True)
            Image.open(expanded).convert('RGB').save(f'{d}/{name}.ppm')
            names.append(name)
open(d + '/cases', 'w').write('\n'.join(names))
)";

class TiledTiffAgainstTools : public fixtures::FilesMadeByTools {
protected:
    TiledTiffAgainstTools() : FilesMadeByTools(kTiledTiffFiles) {}
};

TEST_F(TiledTiffAgainstTools, EveryTileSizeReadsAsLibtiffsConverterReadsIt) {
    const QStringList cases = QString::fromLatin1(fixtures::ReadFileBytes(dir.filePath("cases"))).split('\n');
    ASSERT_FALSE(cases.isEmpty());
    for (const QString& name : cases) {
        SCOPED_TRACE(name.toStdString());
        const QString path = dir.filePath(name + ".tif");
        const QImage expected = QImage(dir.filePath(name + ".ppm")).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(expected.isNull());
        ImageFileInfo info;
        EXPECT_EQ(GetFileInfo(path, 0, info), platform::kImagingOk);
        EXPECT_EQ(QSize(info.InfoWidth, info.InfoHeight), expected.size());
        Picture loaded;
        if (const ImagingError error = Load(path, 0, 1, 1, loaded)) {
            ADD_FAILURE() << "load: " << error;
            continue;
        }
        EXPECT_EQ(loaded.pixels(), expected);
    }
    fixtures::AddFuzzSeed("image_detect", "tiled_16x48.tif",
                          fixtures::ReadFileBytes(dir.filePath("grey_37x23_16x48_none_contig.tif")));
}

} // namespace
