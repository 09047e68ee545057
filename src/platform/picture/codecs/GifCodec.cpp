#include "platform/picture/codecs/GifCodec.h"

#include "platform/picture/ImagingError.h"
#include "platform/picture/codecs/AlphaOnWhite.h"
#include "platform/picture/codecs/ByteReader.h"
#include "platform/picture/codecs/QtImageCodec.h"

#include <vector>

namespace platform {

namespace {

struct GifFrame {
    QVector<QRgb> colours; // the frame's own table, else the file's
    int transparent = -1;  // index of the transparent colour, if any
    bool complete = false; // its pixel data ends with its terminator inside the file
};

QVector<QRgb> ReadTable(ByteReader& r, int packed) {
    QVector<QRgb> colours;
    if ((packed & 0x80) == 0) {
        return colours;
    }
    const int entries = 2 << (packed & 7);
    const uint8_t* t = r.Take(3 * entries);
    for (int i = 0; t && i < entries; ++i) {
        colours.append(qRgb(t[3 * i], t[3 * i + 1], t[3 * i + 2]));
    }
    return colours;
}

// Skips a chain of data sub-blocks; false when the file ends before its terminator.
bool SkipSubBlocks(ByteReader& r) {
    for (;;) {
        const uint8_t* size = r.Take(1);
        if (!size) {
            return false;
        }
        if (*size == 0) {
            return true;
        }
        if (!r.Take(*size)) {
            return false;
        }
    }
}

// The frames of the file, in order; a file cut short ends with an incomplete frame. Anything that
// follows the frames is not looked at, nor is a missing trailer held against the file.
std::vector<GifFrame> ReadFrames(const QByteArray& file) {
    std::vector<GifFrame> frames;
    ByteReader r(file);
    r.Skip(10); // signature, version, screen size
    const uint8_t packed = r.U8();
    r.Skip(2); // background, aspect
    const QVector<QRgb> global = ReadTable(r, packed);
    int transparent = -1;
    while (r.ok() && r.remaining() > 0) {
        const uint8_t block = r.U8();
        if (block == 0x21) {
            const uint8_t label = r.U8();
            const uint8_t* control = label == 0xF9 && r.remaining() >= 5 ? r.Take(5) : nullptr;
            if (control && control[0] == 4) {
                transparent = (control[1] & 1) ? control[4] : -1;
            }
            if (!SkipSubBlocks(r)) {
                break;
            }
        } else if (block == 0x2C) {
            GifFrame frame;
            r.Skip(8); // position and size inside the screen
            const QVector<QRgb> local = ReadTable(r, r.U8());
            frame.colours = local.isEmpty() ? global : local;
            frame.transparent = transparent;
            r.Skip(1); // LZW code size
            frame.complete = r.ok() && SkipSubBlocks(r);
            frames.push_back(frame);
            transparent = -1; // a control block governs the one frame that follows it
        } else {
            break; // the trailer, or bytes that are no block
        }
    }
    return frames;
}

int DepthOf(const GifFrame& frame) {
    const qsizetype entries = frame.colours.size();
    return entries <= 2 ? 1 : entries <= 16 ? 4 : 8;
}

ImagingError FrameOf(const QByteArray& file, int page, GifFrame& frame, int& count) {
    const std::vector<GifFrame> frames = ReadFrames(file);
    const int index = std::max(page, 1) - 1;
    count = static_cast<int>(frames.size());
    if (index >= count) {
        return index == 0 ? kImagingReadError : kImagingBadParameter;
    }
    frame = frames[static_cast<size_t>(index)];
    return kImagingOk;
}

} // namespace

ImagingError ReadGifHeader(const QByteArray& file, int page, ImageHeader& header) {
    GifFrame frame;
    int count = 0;
    if (const ImagingError error = FrameOf(file, page, frame, count)) {
        return error;
    }
    if (const ImagingError error = ReadQtImageHeader(file, page, header)) {
        return error;
    }
    header.bits = DepthOf(frame);
    header.pages = count;
    return kImagingOk;
}

ImagingError DecodeGif(const QByteArray& file, int page, Picture& picture) {
    GifFrame frame;
    int count = 0;
    if (const ImagingError error = FrameOf(file, page, frame, count)) {
        return error;
    }
    if (!frame.complete) {
        return kImagingReadError;
    }
    Picture read;
    if (const ImagingError error = DecodeQtImage(file, page, read)) {
        return error;
    }
    QVector<QRgb> palette = frame.colours;
    if (frame.transparent >= 0 && frame.transparent < palette.size()) {
        palette[frame.transparent] = LaidOnWhite(qRgba(0, 0, 0, 0));
    }
    read.SetBits(DepthOf(frame));
    read.SetPalette(palette);
    picture = std::move(read);
    return kImagingOk;
}

} // namespace platform
