#include "platform/picture/codecs/TgaCodec.h"

#include "platform/picture/ImagingError.h"
#include "platform/picture/codecs/AlphaOnWhite.h"
#include "platform/picture/codecs/ByteReader.h"
#include "platform/picture/codecs/ImageFileFormat.h"
#include "platform/picture/codecs/PictureLimits.h"

#include <cstring>
#include <initializer_list>
#include <optional>

// Only the Targa reader of stb_image is built, so no other format's code is reachable here.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_TGA
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_NO_FAILURE_STRINGS
#include <stb/stb_image.h>

namespace platform {

namespace {

constexpr qsizetype kHeaderSize = 18;

struct TgaLayout {
    int idLength = 0;
    int mapType = 0;
    int imageType = 0;
    int mapFirst = 0;
    int mapLength = 0;
    int mapEntryBits = 0;
    int width = 0;
    int height = 0;
    int pixelBits = 0;
    int descriptor = 0;

    bool mapped() const { return (imageType & 7) == 1; }
    bool grey() const { return (imageType & 7) == 3; }
    bool runLength() const { return (imageType & 8) != 0; }
    bool rightToLeft() const { return (descriptor & 0x10) != 0; }
    int entryBytes() const { return (mapEntryBits + 7) / 8; }
    qsizetype mapAt() const { return kHeaderSize + idLength; }
    qsizetype pixelsAt() const { return mapAt() + (mapType == 1 ? qsizetype(mapLength) * entryBytes() : 0); }
    // The descriptor's alpha bits say whether the extra bits of a pixel or map entry are alpha.
    bool alpha() const {
        const bool extraBits = mapped() ? mapEntryBits == 32 : pixelBits == (grey() ? 16 : 32);
        return (descriptor & 0x0F) != 0 && extraBits;
    }
};

bool OneOf(int value, std::initializer_list<int> allowed) {
    return std::find(allowed.begin(), allowed.end(), value) != allowed.end();
}

bool ParseHeader(const QByteArray& file, TgaLayout& t) {
    ByteReader r(file);
    t.idLength = r.U8();
    t.mapType = r.U8();
    t.imageType = r.U8();
    t.mapFirst = r.U16();
    t.mapLength = r.U16();
    t.mapEntryBits = r.U8();
    r.Skip(4); // origin on the screen
    t.width = r.U16();
    t.height = r.U16();
    t.pixelBits = r.U8();
    t.descriptor = r.U8();
    if (!r.ok() || t.mapType > 1 || !OneOf(t.imageType, {1, 2, 3, 9, 10, 11}) || t.width == 0 ||
        t.height == 0 || (t.descriptor & 0xC0) != 0) {
        return false;
    }
    if (t.mapType == 1 && (t.mapLength == 0 || !OneOf(t.mapEntryBits, {8, 15, 16, 24, 32}))) {
        return false;
    }
    if (t.mapped()) {
        return t.mapType == 1 && OneOf(t.pixelBits, {8, 16}) && t.mapFirst + t.mapLength <= 0x10000;
    }
    return t.grey() ? OneOf(t.pixelBits, {8, 16}) : OneOf(t.pixelBits, {15, 16, 24, 32});
}

int DepthOf(const TgaLayout& t) {
    if (t.mapped()) {
        return t.pixelBits == 8 ? 8 : t.alpha() ? 32 : 24;
    }
    if (t.grey()) {
        return 8; // grey laid on white stays grey
    }
    return t.pixelBits == 15 ? 16 : t.pixelBits;
}

ImagingError ParseFile(const QByteArray& file, TgaLayout& t) {
    if (file.size() < kHeaderSize) {
        return kImagingReadError;
    }
    if (!ParseHeader(file, t)) {
        return kImagingBadFormat;
    }
    return CheckPictureSize(t.width, t.height);
}

// The colour of one map entry as stored.
QRgb MapEntry(const uint8_t* e, const TgaLayout& t) {
    switch (t.mapEntryBits) {
    case 8:
        return qRgb(e[0], e[0], e[0]);
    case 15:
    case 16: {
        const int v = e[0] | e[1] << 8;
        return qRgb((v >> 10 & 31) * 255 / 31, (v >> 5 & 31) * 255 / 31, (v & 31) * 255 / 31);
    }
    case 24:
        return qRgb(e[2], e[1], e[0]);
    default:
        return t.alpha() ? LaidOnWhite(e[2], e[1], e[0], e[3]) : qRgb(e[2], e[1], e[0]);
    }
}

// The palette of an 8-bit colour-mapped picture: entries below the map's first index are black.
QVector<QRgb> PaletteOf(const QByteArray& file, const TgaLayout& t) {
    QVector<QRgb> palette(std::min(t.mapFirst, 256), qRgb(0, 0, 0));
    const auto* map = reinterpret_cast<const uint8_t*>(file.constData()) + t.mapAt();
    for (int i = 0; i < t.mapLength && palette.size() < 256; ++i) {
        palette.append(MapEntry(map + qsizetype(i) * t.entryBytes(), t));
    }
    return palette;
}

// What the decoder reads: a header of its own with no ID field, and a colour map that starts at
// index 0 (the decoder ignores a map's first index) or none at all where only true colour is
// stored; then the file's own bytes from the map or the pixels on, read where they lie.
struct DecoderInput {
    QByteArray head;
    QByteArrayView rest;
};

std::optional<DecoderInput> Normalised(const QByteArray& file, const TgaLayout& t) {
    const int entries = t.mapped() ? t.mapFirst + t.mapLength : 0;
    if (entries > 0xFFFF) {
        return std::nullopt;
    }
    DecoderInput input{file.left(kHeaderSize),
                       QByteArrayView(file).sliced(t.mapped() ? t.mapAt() : t.pixelsAt())};
    QByteArray& head = input.head;
    head[0] = 0;
    head[1] = static_cast<char>(t.mapped() ? 1 : 0);
    head[3] = head[4] = 0;
    head[5] = static_cast<char>(entries & 0xFF);
    head[6] = static_cast<char>(entries >> 8);
    head[7] = static_cast<char>(t.mapped() ? t.mapEntryBits : 0);
    if (t.mapped()) {
        head.append(QByteArray(qsizetype(t.mapFirst) * t.entryBytes(), '\0'));
    }
    return input;
}

// Feeds the decoder and notes whether it asked for bytes past the end: a run-length file cut short.
struct Stream {
    const DecoderInput& input;
    qsizetype pos = 0;
    bool overrun = false;

    qsizetype size() const { return input.head.size() + input.rest.size(); }

    static int Read(void* user, char* out, int count) {
        auto* s = static_cast<Stream*>(user);
        const qsizetype left = s->size() - s->pos;
        if (left <= 0) {
            s->overrun = true;
            return 0;
        }
        const auto n = static_cast<int>(std::min<qsizetype>(count, left));
        const qsizetype headSize = s->input.head.size();
        qsizetype done = 0;
        if (s->pos < headSize) {
            done = std::min<qsizetype>(n, headSize - s->pos);
            std::memcpy(out, s->input.head.constData() + s->pos, static_cast<size_t>(done));
        }
        if (done < n) {
            std::memcpy(out + done, s->input.rest.data() + (s->pos + done - headSize),
                        static_cast<size_t>(n - done));
        }
        s->pos += n;
        return n;
    }
    static void Skip(void* user, int count) {
        auto* s = static_cast<Stream*>(user);
        s->pos += count;
        if (s->pos > s->size()) {
            s->overrun = true;
            s->pos = s->size();
        }
    }
    static int AtEnd(void* user) {
        auto* s = static_cast<Stream*>(user);
        return s->pos >= s->size() ? 1 : 0;
    }
};

} // namespace

bool LooksLikeTga(const QByteArray& file) {
    TgaLayout t;
    return ParseHeader(file, t);
}

ImagingError ReadTgaHeader(const QByteArray& file, ImageHeader& header) {
    TgaLayout t;
    if (const ImagingError error = ParseFile(file, t)) {
        return error;
    }
    header.format = kFormatTga;
    header.width = t.width;
    header.height = t.height;
    header.bits = DepthOf(t);
    header.pages = 1;
    return kImagingOk;
}

ImagingError DecodeTga(const QByteArray& file, Picture& picture) {
    TgaLayout t;
    if (const ImagingError error = ParseFile(file, t)) {
        return error;
    }
    // Raw pixels take their full size; a run-length packet holds at most 128 pixels, so a file too
    // short even for that is refused before anything is allocated.
    const int pixelBytes = (t.pixelBits + 7) / 8;
    const qint64 pixels = qint64(t.width) * t.height;
    const qint64 leastBytes = t.runLength() ? (pixels + 127) / 128 * (1 + pixelBytes) : pixels * pixelBytes;
    if (t.pixelsAt() > file.size() || leastBytes > file.size() - t.pixelsAt()) {
        return kImagingReadError;
    }
    const std::optional<DecoderInput> normalised = Normalised(file, t);
    if (!normalised) {
        return kImagingBadFormat;
    }
    QImage image(t.width, t.height, QImage::Format_RGB32);
    if (image.isNull()) {
        return kImagingOutOfMemory;
    }
    Stream stream{*normalised};
    const stbi_io_callbacks callbacks{&Stream::Read, &Stream::Skip, &Stream::AtEnd};
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* rgba = stbi_load_from_callbacks(&callbacks, &stream, &width, &height, &channels, 4);
    if (!rgba) {
        return kImagingBadFormat;
    }
    const bool complete = !stream.overrun && width == t.width && height == t.height;
    const bool rightToLeft = t.rightToLeft();
    const bool alpha = t.alpha();
    for (int y = 0; complete && y < t.height; ++y) {
        const stbi_uc* in = rgba + qsizetype(y) * t.width * 4;
        QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < t.width; ++x, in += 4) {
            out[rightToLeft ? t.width - 1 - x : x] =
                alpha ? LaidOnWhite(in[0], in[1], in[2], in[3]) : qRgb(in[0], in[1], in[2]);
        }
    }
    stbi_image_free(rgba);
    if (!complete) {
        return kImagingReadError;
    }
    const int bits = DepthOf(t);
    picture = Picture(std::move(image), bits);
    if (t.grey()) {
        picture.SetPalette(GrayPalette(256));
    } else if (bits == 8) {
        picture.SetPalette(PaletteOf(file, t));
    }
    return kImagingOk;
}

} // namespace platform
