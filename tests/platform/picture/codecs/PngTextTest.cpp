// PNG text chunks that would have to be inflated are left out before Qt's reader sees the file,
// so a few KiB of compressed text cannot make opening a picture slow.
#include "platform/picture/files/PictureFixtures.h"

#include "platform/picture/ImageFile.h"
#include "platform/picture/ImagingError.h"
#include "platform/picture/codecs/PngText.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// A 1 x 1 picture with a zTXt chunk of 2 MiB of inflated text before its pixels and a compressed
// iTXt after them, among text chunks that need no inflating; the same file without the two
// compressed chunks, chunk for chunk; a file whose last chunk claims more bytes than follow; and
// a file whose text inflates to 9 MiB, past the 8 MB at which libpng stops and warns.
const char* kPngTextFiles = R"(
import struct, sys, zlib
d = sys.argv[1]
def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
def png(*chunks):
    return b'\x89PNG\r\n\x1a\n' + b''.join(chunks)
head = chunk(b'IHDR', struct.pack('>IIBBBBB', 1, 1, 8, 2, 0, 0, 0))
pixels = chunk(b'IDAT', zlib.compress(b'\0\x10\x20\x30'))
end = chunk(b'IEND', b'')
plain = chunk(b'tEXt', b'Title\0plain')
international = chunk(b'iTXt', b'Title\0\0\0en\0\0not packed')
bomb = chunk(b'zTXt', b'Comment\0\0' + zlib.compress(b'\0' * (2 << 20), 9))
packed = chunk(b'iTXt', b'Comment\0\1\0en\0\0' + zlib.compress(b'\0' * (1 << 20), 9))
open(d + '/bomb.png', 'wb').write(png(head, plain, bomb, international, pixels, packed, end))
open(d + '/kept.png', 'wb').write(png(head, plain, international, pixels, end))
open(d + '/overlong.png', 'wb').write(png(head, bomb)[:-100])
huge = chunk(b'zTXt', b'Comment\0\0' + zlib.compress(b'\0' * (9 << 20), 9))
open(d + '/huge.png', 'wb').write(png(head, huge, pixels, end))
)";

class PngTextAgainstTools : public fixtures::FilesMadeByTools {
protected:
    PngTextAgainstTools() : FilesMadeByTools(kPngTextFiles) {}
};

TEST_F(PngTextAgainstTools, CompressedTextIsLeftOutAndEveryOtherChunkKept) {
    const QByteArray bomb = fixtures::ReadFileBytes(dir.filePath("bomb.png"));
    const QByteArray kept = fixtures::ReadFileBytes(dir.filePath("kept.png"));
    EXPECT_EQ(WithoutCompressedPngText(bomb), kept);
    EXPECT_EQ(WithoutCompressedPngText(kept), kept);
    // Where the chunks cannot be followed, the reader is handed the file as it is.
    const QByteArray overlong = fixtures::ReadFileBytes(dir.filePath("overlong.png"));
    EXPECT_EQ(WithoutCompressedPngText(overlong), overlong);
    fixtures::AddFuzzSeed("image_detect", "text_bomb.png", bomb);
}

TEST_F(PngTextAgainstTools, AFileWithCompressedTextLoadsAsTheIndependentReadersSeeIt) {
    const QString path = dir.filePath("bomb.png");
    ImageFileInfo info;
    ASSERT_EQ(GetFileInfo(path, 0, info), platform::kImagingOk);
    EXPECT_EQ(QSize(info.InfoWidth, info.InfoHeight), QSize(1, 1));
    Picture loaded;
    ASSERT_EQ(Load(path, 0, 1, 1, loaded), platform::kImagingOk);
    EXPECT_EQ(loaded.pixels(), fixtures::DecodedByPil(dir.filePath("kept.png"))); // PIL refuses the text
    EXPECT_EQ(loaded.pixels().pixel(0, 0), qRgb(0x10, 0x20, 0x30));
}

// libpng warns of a text it had to cut short; it never sees the text at all.
TEST_F(PngTextAgainstTools, QtsReaderNeverSeesTheText) {
    static QStringList messages; // a message handler takes no state
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { messages.append(message); });
    Picture loaded;
    const ImagingError error = Load(dir.filePath("huge.png"), 0, 1, 1, loaded);
    qInstallMessageHandler(previous);
    EXPECT_EQ(error, platform::kImagingOk);
    EXPECT_FALSE(messages.join('\n').contains("zTXt")) << messages.join('\n').toStdString();
}

} // namespace
