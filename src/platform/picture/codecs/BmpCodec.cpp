/*
 * Reads and writes bitmaps, both as whole files and as bare DIBs, which lack the 14-byte file
 * header. Reading first turns the header, masks and palette into one checked layout, then decodes
 * plain or run-length coded rows by it; a request for the header alone stops after the first step.
 * Writing builds header and palette once in an encoder object, then asks it for pixel rows, all
 * together for a DIB in memory or batch by batch for a file. Offsets into the input count from the
 * start of the whole byte array, not from the DIB.
 */
#include "platform/picture/codecs/BmpCodec.h"

#include "platform/picture/ImagingError.h"
#include "platform/picture/PixelBuffers.h"
#include "platform/picture/PixelRows.h"
#include "platform/picture/RowBands.h"
#include "platform/picture/codecs/AlphaOnWhite.h"
#include "platform/picture/codecs/ByteReader.h"
#include "platform/picture/codecs/ByteRows.h"
#include "platform/picture/codecs/ByteWriter.h"
#include "platform/picture/codecs/DepthReduction.h"
#include "platform/picture/codecs/ImageFileFormat.h"
#include "platform/picture/codecs/PictureLimits.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace platform {

namespace {

constexpr qsizetype kFileHeaderSize = 14;
constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kCompressionNone = 0;
constexpr uint32_t kCompressionRle8 = 1;
constexpr uint32_t kCompressionRle4 = 2;
constexpr uint32_t kCompressionBitFields = 3;
constexpr uint32_t kCompressionAlphaBitFields = 6;
// 96 dots per inch at 0.0254 m to the inch is 3779.5 per metre, rounded up.
constexpr int32_t kPixelsPerMetre96Dpi = 3780;

// One colour channel of a 16 or 32-bit pixel: its bits, how far they sit from bit 0, and the
// largest level they can hold. A zero mask means the channel is absent.
struct Channel {
    uint32_t mask = 0;
    int shift = 0;
    uint32_t max = 0;
};

// A zero mask keeps shift and max at 0, since counting its zeros would give 32, too far to shift a
// 32-bit value. The mask 0x7C00 gives shift 10 and max 31.
Channel MakeChannel(uint32_t mask) {
    Channel c;
    c.mask = mask;
    if (mask != 0) {
        c.shift = std::countr_zero(mask);
        c.max = mask >> c.shift;
    }
    return c;
}

// Scales a level to 0..255, rounded to nearest: 16 of 31 gives (4080 + 15) / 31 = 132. The product
// is 64-bit because a mask may cover all 32 bits. An absent channel gives 0 before it can divide
// by zero.
int ChannelLevel(uint32_t pixel, const Channel& c) {
    if (c.max == 0) {
        return 0;
    }
    const uint64_t v = (pixel & c.mask) >> c.shift;
    return static_cast<int>((v * 255 + c.max / 2) / c.max);
}

// What the header says, in one form for every header size. Width and height are 64-bit so that
// products such as width times bits are not cut to 32 bits.
struct DibLayout {
    qint64 width = 0;
    qint64 height = 0;
    bool topDown = false;
    int bits = 0;
    uint32_t compression = kCompressionNone;
    bool os2 = false;
    Channel red, green, blue;
    Channel alpha; // no mask: opaque
    // Filled only for depths up to 8 bits; it may hold fewer colours than the depth can index.
    QVector<QRgb> palette;
    // Where the pixels start when nothing else gives their place.
    qsizetype paletteEnd = 0;
};

// The 12-byte header is absent here because ParseDib handles its different field widths in a
// branch of its own.
bool IsKnownHeaderSize(uint32_t size) {
    switch (size) {
    case 16: // OS/2 2.x, short form
    case 40:
    case 52:
    case 56:
    case 64: // OS/2 2.x
    case 108:
    case 124:
        return true;
    default:
        return false;
    }
}

// Later code relies on this: depth is one of six values, and channel masks in the file go with 16
// or 32 bits only. Run-length coding must match its depth and be stored bottom up, as
// DecodeRunLengths counts rows from the bottom.
ImagingError CheckDepthAndCompression(const DibLayout& d) {
    const bool depthKnown =
        d.bits == 1 || d.bits == 4 || d.bits == 8 || d.bits == 16 || d.bits == 24 || d.bits == 32;
    if (!depthKnown) {
        return kImagingUnsupportedSubtype;
    }
    switch (d.compression) {
    case kCompressionNone:
        return kImagingOk;
    case kCompressionRle8:
        return d.bits == 8 && !d.topDown ? kImagingOk : kImagingBadFormat;
    case kCompressionRle4:
        return d.bits == 4 && !d.topDown ? kImagingOk : kImagingBadFormat;
    case kCompressionBitFields:
    case kCompressionAlphaBitFields:
        // OS/2 uses these numbers for Huffman and RLE24, which we do not read.
        if (d.os2) {
            return kImagingUnsupportedSubtype;
        }
        return d.bits == 16 || d.bits == 32 ? kImagingOk : kImagingBadFormat;
    default:
        return kImagingUnsupportedSubtype;
    }
}

// Depth, compression and size are checked before anything is derived from them, and the palette
// comes last because its place depends on the header size and the masks. After an error `d` may be
// half filled, so callers drop it.
ImagingError ParseDib(const QByteArray& bytes, qsizetype begin, qsizetype end, DibLayout& d) {
    ByteReader r(bytes, begin, end);
    const uint32_t headerSize = r.U32();
    uint32_t coloursUsed = 0;
    if (headerSize == kCoreHeaderSize) {
        d.os2 = true;
        // The short header has unsigned 16-bit sizes and no compression field, so such a picture
        // is bottom up and uncompressed.
        d.width = r.U16();
        d.height = r.U16();
        r.U16(); // planes
        d.bits = r.U16();
    } else if (IsKnownHeaderSize(headerSize)) {
        d.os2 = headerSize == 16 || headerSize == 64;
        d.width = r.I32();
        // Held in 64 bits, so that negating the smallest 32-bit height does not overflow. A
        // negative height marks rows stored top down.
        const qint64 height = r.I32();
        d.topDown = height < 0;
        d.height = height < 0 ? -height : height;
        r.U16(); // planes
        d.bits = r.U16();
        // The 16-byte form ends after the depth; compression and colour count then keep their zero
        // defaults.
        if (headerSize >= kInfoHeaderSize) {
            d.compression = r.U32();
            r.Skip(12); // image size, resolution
            coloursUsed = r.U32();
            r.U32(); // colours important
        }
    } else {
        // An unknown size is an unsupported kind of bitmap only if the size could be read at all.
        return r.ok() ? kImagingUnsupportedSubtype : kImagingReadError;
    }
    if (!r.ok()) {
        return kImagingReadError;
    }
    if (const ImagingError error = CheckDepthAndCompression(d)) {
        return error;
    }
    if (const ImagingError error = CheckPictureSize(d.width, d.height)) {
        return error;
    }
    // Passes over whatever a longer header holds beyond the fields read above.
    r.Seek(begin + headerSize);
    const bool bitFields =
        d.compression == kCompressionBitFields || d.compression == kCompressionAlphaBitFields;
    if (bitFields) {
        // The masks follow the 40-byte header; the longer headers hold them at the same place.
        r.Seek(begin + kInfoHeaderSize);
        d.red = MakeChannel(r.U32());
        d.green = MakeChannel(r.U32());
        d.blue = MakeChannel(r.U32());
        // An alpha mask follows in the headers of 56 bytes and more, and after the 40-byte one
        // when the compression says so.
        if (headerSize >= kInfoHeaderSize + 16 || d.compression == kCompressionAlphaBitFields) {
            d.alpha = MakeChannel(r.U32());
        }
        if (headerSize == kInfoHeaderSize) {
            // With the 40-byte header the masks lie outside it, so the palette starts after three
            // of them (12 bytes) or four (16).
            r.Seek(begin + kInfoHeaderSize + (d.compression == kCompressionAlphaBitFields ? 16 : 12));
        } else {
            r.Seek(begin + headerSize);
        }
    } else if (d.bits == 16) {
        // Without masks in the file, 16 bits mean five per channel with the top bit unused. Alpha
        // stays without a mask here and for 32 bits below, so the spare bits never make a pixel
        // transparent.
        d.red = MakeChannel(0x7C00);
        d.green = MakeChannel(0x03E0);
        d.blue = MakeChannel(0x001F);
    } else if (d.bits == 32) {
        d.red = MakeChannel(0xFF0000);
        d.green = MakeChannel(0x00FF00);
        d.blue = MakeChannel(0x0000FF);
    }
    // The short header's palette has three bytes a colour, the others four, the last of which is
    // ignored.
    const int entrySize = headerSize == kCoreHeaderSize ? 3 : 4;
    qint64 entries = 0;
    if (d.bits <= 8) {
        const qint64 full = qint64(1) << d.bits;
        // A count of zero or one too large for the depth means a full table: at 4 bits, 10 gives
        // 10 entries, but 0 or 300 gives 16.
        entries = coloursUsed == 0 || coloursUsed > full || entrySize == 3 ? full : coloursUsed;
    } else if (coloursUsed <= 256) {
        entries = coloursUsed; // an optional table for display, not used for the pixels
    }
    // Entries of deeper pictures are read too, though not kept, so that paletteEnd falls behind
    // them.
    for (qint64 i = 0; i < entries; ++i) {
        const uint8_t* e = r.Take(entrySize);
        if (!e) {
            return kImagingReadError;
        }
        if (d.bits <= 8) {
            d.palette.append(qRgb(e[2], e[1], e[0]));
        }
    }
    if (!r.ok()) {
        return kImagingReadError;
    }
    d.paletteEnd = r.pos();
    return kImagingOk;
}

// An index beyond a short palette gives black instead of reading past its end.
QRgb PaletteColour(const QVector<QRgb>& palette, uint32_t index) {
    return index < static_cast<uint32_t>(palette.size()) ? palette[index] : qRgb(0, 0, 0);
}

// A pixel of 16 or 32 bits by its channel masks, transparency laid on white.
QRgb MaskedColour(uint32_t p, const DibLayout& d) {
    const int r = ChannelLevel(p, d.red);
    const int g = ChannelLevel(p, d.green);
    const int b = ChannelLevel(p, d.blue);
    return d.alpha.mask == 0 ? qRgb(r, g, b) : LaidOnWhite(r, g, b, ChannelLevel(p, d.alpha));
}

// Decodes uncompressed rows of any depth. The one bounds check up front covers every row, so the
// row loops below do none of their own.
ImagingError DecodeRows(const QByteArray& bytes, qsizetype at, qsizetype end, const DibLayout& d,
                        QImage& image) {
    // Rows are padded to four bytes, but only rowBytes of them carry pixels: 5 pixels of 24 bits
    // fill 15 bytes of a 16-byte stride.
    const qint64 stride = ((d.width * d.bits + 31) / 32) * 4;
    const qint64 rowBytes = (d.width * d.bits + 7) / 8;
    // The last stored row may lack its padding, so only its pixel bytes are required.
    if (at < 0 || at > end || (d.height - 1) * stride + rowBytes > end - at) {
        return kImagingReadError;
    }
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData()) + at;
    const qint64 lastRow = d.height - 1;
    const bool topDown = d.topDown;
    // `y` counts from the top of the picture; in a bottom-up file the top row is the last one
    // stored.
    const auto rowAt = [=](int y) { return data + (topDown ? y : lastRow - y) * stride; };
    const QVector<QRgb>& palette = d.palette;
    switch (d.bits) {
    case 1:
        DecodeByteRows(image, rowAt, rowBytes, [&](const uint8_t* in, QRgb* out, int width) {
            for (int x = 0; x < width; ++x) {
                // The leftmost pixel is the highest bit: x = 10 reads byte 1 shifted right by 5.
                out[x] = PaletteColour(palette, in[x >> 3] >> (7 - (x & 7)) & 1);
            }
        });
        break;
    case 4:
        DecodeByteRows(image, rowAt, rowBytes, [&](const uint8_t* in, QRgb* out, int width) {
            for (int x = 0; x < width; ++x) {
                // The left pixel of each pair is in the high half of the byte.
                out[x] = PaletteColour(palette, (x & 1) ? in[x >> 1] & 0x0F : in[x >> 1] >> 4);
            }
        });
        break;
    case 8:
        DecodeByteRows(image, rowAt, rowBytes, [&](const uint8_t* in, QRgb* out, int width) {
            for (int x = 0; x < width; ++x) {
                out[x] = PaletteColour(palette, in[x]);
            }
        });
        break;
    case 16:
        DecodeByteRows(image, rowAt, rowBytes, [&](const uint8_t* in, QRgb* out, int width) {
            for (int x = 0; x < width; ++x) {
                out[x] = MaskedColour(in[2 * x] | in[2 * x + 1] << 8, d);
            }
        });
        break;
    case 24:
        DecodeByteRows(image, rowAt, rowBytes, DecodeBgrRow);
        break;
    default:
        DecodeByteRows(image, rowAt, rowBytes, [&](const uint8_t* in, QRgb* out, int width) {
            for (int x = 0; x < width; ++x) {
                const uint8_t* q = in + 4 * x;
                // The top byte is widened to unsigned first, since 128 or more shifted by 24 does
                // not fit a signed int.
                out[x] = MaskedColour(q[0] | q[1] << 8 | q[2] << 16 | static_cast<uint32_t>(q[3]) << 24, d);
            }
        });
        break;
    }
    return kImagingOk;
}

// Run-length coded rows (bottom up): runs, end of line, end of bitmap, jumps and literal runs.
ImagingError DecodeRunLengths(const QByteArray& bytes, qsizetype at, qsizetype end, const DibLayout& d,
                              QImage& image) {
    ByteReader r(bytes, at, end);
    if (at < 0 || at > end) {
        return kImagingReadError;
    }
    const bool four = d.compression == kCompressionRle4;
    qint64 x = 0;
    qint64 row = 0;
    // Pixels outside the picture are dropped but still move x on, so a run that is too long
    // neither wraps into the next row nor writes past the line.
    auto put = [&](uint32_t index) {
        if (x < d.width && row < d.height) {
            reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(d.height - 1 - row)))[x] =
                PaletteColour(d.palette, index);
        }
        ++x;
    };
    // Ends at the end-of-bitmap code or once the row count is reached, so a file without that code
    // still decodes. Each turn consumes at least two bytes, which bounds the loop by the length of
    // the data.
    while (row < d.height) {
        if (r.remaining() < 2) {
            return kImagingReadError;
        }
        const int count = r.U8();
        const int value = r.U8();
        if (count > 0) {
            for (int i = 0; i < count; ++i) {
                // At 4 bits a run alternates two colours: count 5 with value 0x12 gives 1, 2, 1,
                // 2, 1.
                put(four ? ((i & 1) ? value & 0x0F : value >> 4) : value);
            }
        } else if (value == 0) {
            x = 0;
            ++row;
        } else if (value == 1) {
            break;
        } else if (value == 2) {
            // A jump moves right and up from the current place; the pixels it passes keep the
            // colour DecodeDib filled in beforehand.
            x += r.U8();
            row += r.U8();
        } else {
            // Literal data is padded to an even number of bytes: five 4-bit pixels take 3 bytes
            // and one of padding.
            const qsizetype dataBytes = four ? (value + 1) / 2 : value;
            const uint8_t* literal = r.Take(dataBytes + (dataBytes & 1));
            if (!literal) {
                return kImagingReadError;
            }
            for (int i = 0; i < value; ++i) {
                put(four ? ((i & 1) ? literal[i >> 1] & 0x0F : literal[i >> 1] >> 4) : literal[i]);
            }
        }
    }
    return r.ok() ? kImagingOk : kImagingReadError;
}

// Called after ParseDib has succeeded, so the sizes have passed its check and the height is
// already positive.
void HeaderFromLayout(const DibLayout& d, ImageHeader& header) {
    header.format = d.os2 ? kFormatOs2Bitmap : kFormatWindowsBitmap;
    header.width = static_cast<int>(d.width);
    header.height = static_cast<int>(d.height);
    header.bits = d.bits;
    header.pages = 1;
}

// Reads all 14 bytes of the file header but takes only the pixel offset from it; the stored file
// size is not compared with the real one.
ImagingError ReadFileHeader(const QByteArray& file, qsizetype& pixelsAt) {
    ByteReader r(file);
    const uint8_t* magic = r.Take(2);
    if (!magic) {
        return kImagingReadError;
    }
    if (magic[0] != 'B' || magic[1] != 'M') {
        return kImagingBadFormat;
    }
    r.Skip(8); // file size, reserved
    pixelsAt = r.U32();
    return r.ok() ? kImagingOk : kImagingReadError;
}

// A DIB at `bits`: its info header and palette at once, its pixel rows a batch at a time, so
// that a file gets them without the whole DIB in memory.
class DibEncoder {
public:
    DibEncoder(const Picture& picture, int bits, bool core);

    const QByteArray& head() const { return head_; }
    qint64 stride() const { return stride_; }
    qint64 pixelBytes() const { return stride_ * picture_.Height(); }
    // The stored rows [first, end), 0 the bottom one, into `out` on every core.
    void EncodeRows(int first, int end, uint8_t* out) const;

private:
    // Held by reference: the picture must outlive the encoder and stay unchanged until the last
    // row is encoded.
    const Picture& picture_;
    int bits_;
    // The picture as palette indices, for depths up to 8 bits; null for the deeper ones, which
    // read the picture itself.
    QImage indexed_;
    qint64 stride_;
    QByteArray head_;
};

DibEncoder::DibEncoder(const Picture& picture, int bits, bool core)
    : picture_(picture), bits_(bits), stride_(((qint64(picture.Width()) * bits + 31) / 32) * 4) {
    const int width = picture.Width();
    const int height = picture.Height();
    if (bits <= 8) {
        indexed_ = IndexedForDepth(picture, bits);
    }
    // For deeper pictures the null image has an empty table, so no palette is written and the
    // colour count below is 0.
    QVector<QRgb> palette = indexed_.colorTable();
    if (core && bits <= 8) {
        palette.resize(1 << bits, qRgb(0, 0, 0)); // the short header always has a full table
    }
    ByteWriter w(head_);
    if (core) {
        w.U32(kCoreHeaderSize);
        w.U16(width);
        w.U16(height);
        w.U16(1);
        w.U16(bits);
    } else {
        w.U32(kInfoHeaderSize);
        w.U32(width);
        // A positive height declares the rows bottom up, the order in which EncodeRows delivers
        // them.
        w.U32(height);
        w.U16(1);
        w.U16(bits);
        w.U32(kCompressionNone);
        w.U32(static_cast<uint32_t>(pixelBytes()));
        w.U32(kPixelsPerMetre96Dpi);
        w.U32(kPixelsPerMetre96Dpi);
        w.U32(palette.size());
        w.U32(0);
    }
    for (QRgb c : palette) {
        w.U8(qBlue(c));
        w.U8(qGreen(c));
        w.U8(qRed(c));
        if (!core) {
            w.U8(0);
        }
    }
}

// `out` receives row `first` at its start and must have room for (end - first) strides. Each call
// stands alone, so the rows may be asked for in batches of any size.
void DibEncoder::EncodeRows(int first, int end, uint8_t* out) const {
    const int width = picture_.Width();
    const int height = picture_.Height();
    if (bits_ != 24) { // every byte of a 24-bit row is written below; the others only set bits
        std::fill(out, out + (end - first) * stride_, uint8_t{0});
    }
    // Rows are stored bottom up; how a row is stored is chosen once for the whole picture.
    const QImage& source = bits_ <= 8 ? indexed_ : picture_.pixels();
    const uchar* sourceBits = source.constBits();
    const qsizetype sourceStride = source.bytesPerLine();
    const qint64 stride = stride_;
    const auto encode = [&](const auto& encodeRow) {
        // Bands count from 0 within this batch, hence the added `first`. Each row writes only its
        // own stride of `out`, so the bands never touch the same bytes.
        ForEachBand(Threads::All(), end - first, width, [&](int bandFirst, int bandEnd) {
            for (int row = first + bandFirst; row < first + bandEnd; ++row) {
                encodeRow(sourceBits + (height - 1 - row) * sourceStride, out + (row - first) * stride);
            }
        });
    };
    switch (bits_) {
    case 1:
    case 4:
    case 8:
        encode([&](const uchar* in, uint8_t* row) { PackIndexRow(in, width, bits_, row); });
        break;
    case 16:
        encode([&](const uchar* row, uint8_t* to) {
            const auto* in = reinterpret_cast<const QRgb*>(row);
            for (int x = 0; x < width; ++x) {
                const uint16_t v = ToRgb555(in[x]);
                to[2 * x] = v & 0xFF;
                to[2 * x + 1] = v >> 8;
            }
        });
        break;
    case 24:
        encode([&](const uchar* row, uint8_t* to) {
            EncodeThreeSampleRow<2>(reinterpret_cast<const QRgb*>(row), to, width);
            std::fill(to + 3 * width, to + stride, uint8_t{0}); // the row's padding
        });
        break;
    default:
        // The fourth byte of each pixel keeps the zero from the fill above.
        encode([&](const uchar* row, uint8_t* to) {
            const auto* in = reinterpret_cast<const QRgb*>(row);
            for (int x = 0; x < width; ++x) {
                to[4 * x] = qBlue(in[x]);
                to[4 * x + 1] = qGreen(in[x]);
                to[4 * x + 2] = qRed(in[x]);
            }
        });
        break;
    }
}

} // namespace

// Parses the palette as well, so a DIB cut off inside its palette fails here too. `header` is
// written only on success.
ImagingError ReadDibHeader(const QByteArray& bytes, qsizetype begin, qsizetype end, ImageHeader& header) {
    DibLayout d;
    if (const ImagingError error = ParseDib(bytes, begin, end, d)) {
        return error;
    }
    HeaderFromLayout(d, header);
    return kImagingOk;
}

// A negative `pixelsAt` means that the pixels follow the palette. `picture` is replaced only once
// decoding has succeeded, so a failed call leaves it as it was.
ImagingError DecodeDib(const QByteArray& bytes, qsizetype begin, qsizetype end, qsizetype pixelsAt,
                       Picture& picture) {
    DibLayout d;
    if (const ImagingError error = ParseDib(bytes, begin, end, d)) {
        return error;
    }
    if (pixelsAt < 0) {
        pixelsAt = d.paletteEnd;
    }
    QImage image = NewPixels(static_cast<int>(d.width), static_cast<int>(d.height)); // every pixel is written
    if (image.isNull()) {
        return kImagingOutOfMemory;
    }
    ImagingError error;
    if (d.compression == kCompressionRle4 || d.compression == kCompressionRle8) {
        // Jumps and an early end of the data leave pixels unwritten, and fresh pixels have no set
        // content, so they all start as palette entry 0.
        image.fill(PaletteColour(d.palette, 0));
        error = DecodeRunLengths(bytes, pixelsAt, end, d, image);
    } else {
        error = DecodeRows(bytes, pixelsAt, end, d, image);
    }
    if (error) {
        return error;
    }
    picture = Picture(std::move(image), d.bits);
    if (d.bits <= 8) {
        picture.SetPalette(d.palette);
    }
    return kImagingOk;
}

ImagingError ReadBmpHeader(const QByteArray& file, ImageHeader& header) {
    qsizetype pixelsAt = 0;
    if (const ImagingError error = ReadFileHeader(file, pixelsAt)) {
        return error;
    }
    return ReadDibHeader(file, kFileHeaderSize, file.size(), header);
}

ImagingError DecodeBmp(const QByteArray& file, Picture& picture) {
    qsizetype pixelsAt = 0;
    if (const ImagingError error = ReadFileHeader(file, pixelsAt)) {
        return error;
    }
    // A zero offset is written by some programs: the pixels then follow the palette.
    return DecodeDib(file, kFileHeaderSize, file.size(), pixelsAt == 0 ? -1 : pixelsAt, picture);
}

// The result has no file header, and its pixels follow directly after the palette.
QByteArray EncodeDib(const Picture& picture, int bits) {
    const DibEncoder dib(picture, bits, false);
    QByteArray bytes = dib.head();
    const qsizetype pixelsAt = bytes.size();
    bytes.resize(pixelsAt + dib.pixelBytes());
    dib.EncodeRows(0, picture.Height(), reinterpret_cast<uint8_t*>(bytes.data()) + pixelsAt);
    return bytes;
}

ImagingError EncodeBmp(const Picture& picture, int bits, bool os2, QIODevice& file) {
    // The short header stores each size in 16 bits; a larger one would be cut off without notice.
    // This is checked before anything is written.
    if (os2 && (picture.Width() > 0xFFFF || picture.Height() > 0xFFFF)) {
        return kImagingBadSize;
    }
    const DibEncoder dib(picture, bits, os2);
    // For 24 bits with the 40-byte header this is 14 + 40 = 54, as there is no palette.
    const qint64 pixelsAt = kFileHeaderSize + dib.head().size();
    QByteArray head;
    ByteWriter w(head);
    w.U8('B');
    w.U8('M');
    w.U32(static_cast<uint32_t>(pixelsAt + dib.pixelBytes()));
    w.U32(0);
    w.U32(static_cast<uint32_t>(pixelsAt));
    head += dib.head();
    if (file.write(head) != head.size()) {
        return kImagingWriteError;
    }
    // A few MiB of rows at a time, encoded on every core, then written.
    constexpr qint64 kBatchBytes = qint64{4} << 20;
    // At least one row, even if a single row exceeds the batch size, and never more than the
    // picture has. A stride of 3000 bytes gives 1398 rows.
    const int batch = static_cast<int>(std::clamp<qint64>(kBatchBytes / dib.stride(), 1, picture.Height()));
    // Reused for every batch without clearing, since EncodeRows sets every byte of the rows it is
    // asked for.
    std::vector<uint8_t> rows(static_cast<size_t>(batch * dib.stride()));
    for (int first = 0; first < picture.Height(); first += batch) {
        const int end = std::min(first + batch, picture.Height());
        dib.EncodeRows(first, end, rows.data());
        const qint64 size = (end - first) * dib.stride();
        // A short write ends the encoding with an error; what was written before it is not taken
        // back.
        if (file.write(reinterpret_cast<const char*>(rows.data()), size) != size) {
            return kImagingWriteError;
        }
    }
    return kImagingOk;
}

} // namespace platform
