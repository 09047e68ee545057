/*
 * Reads and writes Windows metafiles that show a single device-independent bitmap (DIB). FindDib
 * walks the length-prefixed records to the DIB's byte range, which ReadWmfHeader and DecodeWmf
 * pass to the DIB functions; EncodeWmf wraps an encoded DIB in the headers and records that
 * FindDib accepts. Lengths inside the file count 16-bit words, while reader positions and DibPlace
 * count bytes.
 */
#include "platform/picture/codecs/WmfCodec.h"

#include "platform/picture/ImagingError.h"
#include "platform/picture/codecs/BmpCodec.h"
#include "platform/picture/codecs/ByteReader.h"
#include "platform/picture/codecs/ByteWriter.h"
#include "platform/picture/codecs/ImageFileFormat.h"

namespace platform {

namespace {

constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;
// Ten 16-bit words and their checksum, as EncodeWmf writes them.
constexpr qsizetype kPlaceableSize = 22;
constexpr uint16_t kHeaderWords = 9;
constexpr uint16_t kMetafileVersion = 0x0300;
constexpr uint32_t kSourceCopy = 0x00CC0020;
constexpr int kDpi = 96;

// Record functions.
constexpr uint16_t kEndOfFile = 0x0000;
constexpr uint16_t kSetWindowOrg = 0x020B;
constexpr uint16_t kSetWindowExt = 0x020C;
constexpr uint16_t kStretchDib = 0x0F43;
constexpr uint16_t kDibStretchBlt = 0x0B41;
constexpr uint16_t kDibBitBlt = 0x0940;

// Records that only set up drawing state; they do not change what the bitmap shows.
bool IsStateRecord(uint16_t function) {
    switch (function) {
    case 0x001E: // save DC
    case 0x0127: // restore DC
    case 0x0102: // background mode
    case 0x0103: // mapping mode
    case 0x0104: // raster operation
    case 0x0105: // relative mode
    case 0x0106: // polygon fill mode
    case 0x0107: // stretch mode
    case 0x0201: // background colour
    case 0x0209: // text colour
    case 0x0231: // mapper flags
    case kSetWindowOrg:
    case kSetWindowExt:
    case 0x020D: // viewport origin
    case 0x020E: // viewport extent
    case 0x0626: // escape (comments)
        return true;
    default:
        return false;
    }
}

// Offset of the DIB from the start of a bitmap record, or 0 for other records.
qsizetype DibOffset(uint16_t function) {
    switch (function) {
    case kStretchDib:
        // The 6 is the record's own start, a 4-byte length and a 2-byte function, so the DIB
        // begins at byte 28 here.
        return 6 + 4 + 2 + 16; // raster op, colour use, eight coordinates
    case kDibStretchBlt:
        return 6 + 4 + 16;
    case kDibBitBlt:
        return 6 + 4 + 12;
    default:
        return 0;
    }
}

// Byte positions from the start of the file, with `end` one past the record's last byte.
struct DibPlace {
    qsizetype begin = 0;
    qsizetype end = 0;
};

// Walks the records and finds the one bitmap the metafile shows.
ImagingError FindDib(const QByteArray& file, DibPlace& place) {
    ByteReader r(file);
    if (r.U32() == kPlaceableKey) {
        r.Seek(kPlaceableSize);
    } else {
        r.Seek(0);
    }
    const qsizetype headerAt = r.pos();
    const uint16_t type = r.U16();
    const uint16_t headerWords = r.U16();
    if (!r.ok()) {
        return kImagingReadError;
    }
    if ((type != 1 && type != 2) || headerWords != kHeaderWords) {
        return kImagingBadFormat;
    }
    // The header's total length is not used; the walk is bounded by the real end of the data and
    // each record's own length.
    r.Seek(headerAt + kHeaderWords * 2);
    bool found = false;
    // The walk also ends where the data does, so a metafile without an end record is accepted if
    // its last record is whole.
    while (r.remaining() > 0) {
        const qsizetype at = r.pos();
        const uint32_t words = r.U32();
        const uint16_t function = r.U16();
        if (!r.ok()) {
            return kImagingReadError;
        }
        if (function == kEndOfFile) {
            break;
        }
        // Doubling a 32-bit word count can overflow 32 bits, hence the wider type. A size below 6
        // could not hold the record's length and function, and a size of 0 would keep the loop at
        // the same record forever.
        const qint64 size = qint64(words) * 2;
        if (size < 6 || size > r.end() - at) {
            return kImagingReadError;
        }
        const qsizetype dibAt = DibOffset(function);
        // A second bitmap, or a bitmap record with no bytes after its fixed fields, fails this
        // test and is refused as unsupported by the branch below.
        if (dibAt > 0 && !found && size > dibAt) {
            place = {at + dibAt, at + size};
            found = true;
        } else if (!IsStateRecord(function)) {
            return kImagingUnsupportedSubtype;
        }
        r.Seek(at + size);
    }
    return found ? kImagingOk : kImagingUnsupportedSubtype;
}

// The length counts itself (2 words), the function (1) and the parameters (1 each): two parameters
// make 5 words, the figure used for the window records in totalWords.
void Record(ByteWriter& w, uint16_t function, std::initializer_list<int> params) {
    w.U32(static_cast<uint32_t>(3 + params.size()));
    w.U16(function);
    for (int p : params) {
        w.U16(static_cast<uint16_t>(p));
    }
}

} // namespace

// The placeable key is enough by itself. Without it the version must match too, which FindDib does
// not ask for.
bool LooksLikeWmf(const QByteArray& file) {
    ByteReader r(file);
    if (r.U32() == kPlaceableKey) {
        return r.ok();
    }
    r.Seek(0);
    const uint16_t type = r.U16();
    const uint16_t headerWords = r.U16();
    const uint16_t version = r.U16();
    return r.ok() && (type == 1 || type == 2) && headerWords == kHeaderWords &&
           (version == 0x0100 || version == kMetafileVersion);
}

ImagingError ReadWmfHeader(const QByteArray& file, ImageHeader& header) {
    DibPlace place;
    if (const ImagingError error = FindDib(file, place)) {
        return error;
    }
    if (const ImagingError error = ReadDibHeader(file, place.begin, place.end, header)) {
        return error;
    }
    // Set after ReadDibHeader so that the metafile format stands, whatever that call stored.
    header.format = kFormatWindowsMetafile;
    return kImagingOk;
}

ImagingError DecodeWmf(const QByteArray& file, Picture& picture) {
    DibPlace place;
    if (const ImagingError error = FindDib(file, place)) {
        return error;
    }
    return DecodeDib(file, place.begin, place.end, -1, picture);
}

ImagingError EncodeWmf(const Picture& picture, int bits, QIODevice& file) {
    const int width = picture.Width();
    const int height = picture.Height();
    // Metafile coordinates are signed 16-bit values, so 32768 would be read back as negative.
    if (width > 0x7FFF || height > 0x7FFF) {
        return kImagingBadSize;
    }
    const QByteArray dib = EncodeDib(picture, bits);
    // For a DIB of 1000 bytes this is (28 + 1000) / 2 = 514 words. The DIB must have an even
    // length for the count to be exact.
    const uint32_t dibRecordWords = static_cast<uint32_t>((DibOffset(kStretchDib) + dib.size()) / 2);
    // The header, two window records, the bitmap and the end record; with 514 bitmap words that
    // makes 536. The placeable header before them is not counted.
    const uint32_t totalWords = kHeaderWords + 5 + 5 + dibRecordWords + 3;
    QByteArray head;
    ByteWriter w(head);
    // The key goes out low word first, which gives the same bytes as one little-endian 32-bit
    // value. The box from 0, 0 to width, height at kDpi units per inch makes one unit one pixel at
    // 96 dpi.
    const uint16_t placeable[10] = {
        0xCDD7, 0x9AC6, 0, 0, 0, static_cast<uint16_t>(width), static_cast<uint16_t>(height), kDpi, 0, 0};
    uint16_t checksum = 0;
    for (uint16_t word : placeable) {
        w.U16(word);
        // The checksum is the exclusive or of the ten words before it.
        checksum ^= word;
    }
    w.U16(checksum);
    w.U16(1); // in memory
    w.U16(kHeaderWords);
    w.U16(kMetafileVersion);
    w.U32(totalWords);
    w.U16(0); // objects
    // The largest record's length; the bitmap record has at least 14 words, more than the others'
    // 5 and 3.
    w.U32(dibRecordWords);
    w.U16(0);
    Record(w, kSetWindowOrg, {0, 0});
    // Metafile parameters run in reverse, so the vertical value comes before the horizontal one.
    Record(w, kSetWindowExt, {height, width});
    // Written by hand because the raster operation takes 32 bits and the length must cover the
    // DIB, which follows from its own array.
    w.U32(dibRecordWords);
    w.U16(kStretchDib);
    w.U32(kSourceCopy);
    w.U16(0); // colours are RGB values
    // Source height, width, y and x, then the same for the destination; equal sizes draw the
    // bitmap unscaled.
    for (int p : {height, width, 0, 0, height, width, 0, 0}) {
        w.U16(static_cast<uint16_t>(p));
    }
    QByteArray tail;
    ByteWriter end(tail);
    Record(end, kEndOfFile, {});
    // The order matters, since the bitmap record begun in head is completed by dib. A failed write
    // skips the rest and leaves the file incomplete.
    const bool written =
        file.write(head) == head.size() && file.write(dib) == dib.size() && file.write(tail) == tail.size();
    return written ? kImagingOk : kImagingWriteError;
}

} // namespace platform
