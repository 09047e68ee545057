#include "platform/picture/codecs/PngCodec.h"

#include "platform/picture/ImagingError.h"
#include "platform/picture/codecs/ByteRows.h"
#include "platform/picture/codecs/PngRowFilter.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <new>
#include <vector>

namespace platform {

namespace {

using Bytes = std::vector<uint8_t>;

constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint8_t kColourRgb = 2;
constexpr uint8_t kColourRgbAlpha = 6;
constexpr uint8_t kPerMetre = 1;
constexpr int kLevel = 6;
constexpr int kWindowBits = 15;
constexpr size_t kWindow = size_t{1} << kWindowBits;
constexpr int kMemLevel = 8;
// zlib's two-byte header for a 32 KiB window at the default level.
constexpr uint8_t kZlibHeader[] = {0x78, 0x9C};
// Filtered bytes of a band at least. Each band starts from the window of bytes before it, so
// bands cost only a few bytes each; they are big enough that handing one to a thread is cheap.
constexpr size_t kBandBytes = size_t{256} << 10;

void PutU32(Bytes& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<uint8_t>(v >> shift));
    }
}

// Ends a chunk begun at `start` (its length field and type written, its data after them): sets the
// length and appends the CRC of type and data.
void EndChunk(Bytes& out, size_t start) {
    const size_t dataAt = start + 8;
    const auto size = static_cast<uint32_t>(out.size() - dataAt);
    for (int i = 0; i < 4; ++i) {
        out[start + i] = static_cast<uint8_t>(size >> (24 - 8 * i));
    }
    PutU32(out, static_cast<uint32_t>(crc32_z(0, out.data() + start + 4, out.size() - start - 4)));
}

size_t BeginChunk(Bytes& out, const char* type) {
    const size_t start = out.size();
    out.insert(out.end(), 4, 0);
    out.insert(out.end(), type, type + 4);
    return start;
}

Bytes Head(const QImage& image, int bits) {
    Bytes out(std::begin(kSignature), std::end(kSignature));
    size_t start = BeginChunk(out, "IHDR");
    PutU32(out, static_cast<uint32_t>(image.width()));
    PutU32(out, static_cast<uint32_t>(image.height()));
    out.insert(out.end(), {8, bits == 32 ? kColourRgbAlpha : kColourRgb, 0, 0, 0});
    EndChunk(out, start);
    if (image.dotsPerMeterX() > 0 || image.dotsPerMeterY() > 0) {
        start = BeginChunk(out, "pHYs");
        PutU32(out, static_cast<uint32_t>(image.dotsPerMeterX()));
        PutU32(out, static_cast<uint32_t>(image.dotsPerMeterY()));
        out.push_back(kPerMetre);
        EndChunk(out, start);
    }
    return out;
}

// The picture's rows as the PNG's bytes: red, green, blue and, at 32 bits, an opaque alpha.
class PngRows {
public:
    PngRows(const QImage& pixels, int bits) : pixels_(pixels), pixelBytes_(bits / 8) {}

    int pixelBytes() const { return pixelBytes_; }
    size_t size() const { return static_cast<size_t>(pixels_.width()) * static_cast<size_t>(pixelBytes_); }

    void Row(int y, uint8_t* out) const {
        const auto* in = reinterpret_cast<const QRgb*>(pixels_.constScanLine(y));
        if (pixelBytes_ == 3) {
            EncodeThreeSampleRow<0>(in, out, pixels_.width());
            return;
        }
        for (int x = 0; x < pixels_.width(); ++x) {
            out[4 * x] = static_cast<uint8_t>(qRed(in[x]));
            out[4 * x + 1] = static_cast<uint8_t>(qGreen(in[x]));
            out[4 * x + 2] = static_cast<uint8_t>(qBlue(in[x]));
            out[4 * x + 3] = 0xFF;
        }
    }

private:
    const QImage& pixels_; // a picture's, of the RGB32 kind
    const int pixelBytes_;
};

// Filters rows [first, end) into `out`, a filtered line each.
void FilterRows(const PngRows& rows, int first, int end, uint8_t* out) {
    const size_t size = rows.size();
    Bytes prior(size, 0), row(size);
    if (first > 0) {
        rows.Row(first - 1, prior.data());
    }
    for (int y = first; y < end; ++y, out += size + 1) {
        rows.Row(y, row.data());
        FilterPngRow(row.data(), prior.data(), size, rows.pixelBytes(), out);
        prior.swap(row);
    }
}

// One band's IDAT chunk, with zlib's header in front of the first band's data.
struct Band {
    Bytes chunk;
    uLong adler = 0;
    size_t size = 0; // filtered bytes
};

// A raw deflate stream at our level, ended however its band leaves.
class Deflater {
public:
    Deflater() { ok_ = deflateInit2(&z_, kLevel, Z_DEFLATED, -kWindowBits, kMemLevel, Z_FILTERED) == Z_OK; }
    ~Deflater() {
        if (ok_) {
            deflateEnd(&z_);
        }
    }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    bool ok() const { return ok_; }
    z_stream* operator->() { return &z_; }
    z_stream* get() { return &z_; }

private:
    z_stream z_{};
    bool ok_ = false;
};

// Deflates `size` filtered bytes at `in`, whose `window` bytes before them start the band's
// dictionary; a band but the last ends on a byte boundary for the next band's data to follow.
bool Deflate(const uint8_t* in, size_t size, size_t window, bool first, bool last, Band& band) {
    Deflater z;
    if (!z.ok() ||
        (window > 0 && deflateSetDictionary(z.get(), in - window, static_cast<uInt>(window)) != Z_OK)) {
        return false;
    }
    band.chunk.clear();
    const size_t start = BeginChunk(band.chunk, "IDAT");
    if (first) {
        band.chunk.insert(band.chunk.end(), std::begin(kZlibHeader), std::end(kZlibHeader));
    }
    // Room for what a photograph's lines come to; doubled while it falls short.
    size_t at = band.chunk.size();
    band.chunk.resize(at + size / 4 + 64);
    z->next_in = const_cast<Bytef*>(in);
    z->avail_in = static_cast<uInt>(size);
    const int flush = last ? Z_FINISH : Z_SYNC_FLUSH;
    for (;;) {
        z->next_out = band.chunk.data() + at;
        z->avail_out = static_cast<uInt>(band.chunk.size() - at);
        const int result = deflate(z.get(), flush);
        at = band.chunk.size() - z->avail_out;
        if (result == Z_STREAM_END || (result == Z_OK && z->avail_out > 0 && !last)) {
            break;
        }
        if (result != Z_OK && result != Z_BUF_ERROR) {
            return false;
        }
        band.chunk.resize(band.chunk.size() * 2);
    }
    band.chunk.resize(at);
    EndChunk(band.chunk, start);
    band.adler = adler32_z(1, in, size);
    band.size = size;
    return true;
}

bool Write(QIODevice& file, const Bytes& bytes) {
    return file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) ==
           static_cast<qint64>(bytes.size());
}

} // namespace

bool IsOwnPngDepth(int bits) {
    return bits == 24 || bits == 32;
}

ImagingError EncodePng(const Picture& picture, int bits, QIODevice& file, Threads threads) {
    if (!IsOwnPngDepth(bits)) {
        return kImagingBadBits;
    }
    try {
        const PngRows rows(picture.pixels(), bits);
        if (!Write(file, Head(picture.pixels(), bits))) {
            return kImagingWriteError;
        }
        const int height = picture.Height();
        const size_t line = rows.size() + 1;
        const int bandRows = static_cast<int>(std::clamp<size_t>((kBandBytes + line - 1) / line, 1, height));
        const int bands = (height + bandRows - 1) / bandRows;
        // Each turn filters and deflates a band for every thread, then writes them, so that its
        // bytes stay a few MiB. Its filtered lines follow the last window of bytes before them.
        const int turnBands = std::max(1, threads.count);
        Bytes filtered;
        std::vector<Band> done(static_cast<size_t>(turnBands));
        uLong adler = adler32_z(0, nullptr, 0);
        for (int firstBand = 0; firstBand < bands; firstBand += turnBands) {
            const int endBand = std::min(bands, firstBand + turnBands);
            const int first = firstBand * bandRows;
            const int end = std::min(height, endBand * bandRows);
            const size_t window = std::min(kWindow, filtered.size());
            filtered.erase(filtered.begin(), filtered.end() - static_cast<std::ptrdiff_t>(window));
            filtered.resize(window + static_cast<size_t>(end - first) * line);
            ForEachBand(threads, end - first, static_cast<int64_t>(rows.size()), [&](int a, int b) {
                FilterRows(rows, first + a, first + b,
                           filtered.data() + window + static_cast<size_t>(a) * line);
            });
            std::atomic<bool> deflated = true;
            ForEachBand(threads, endBand - firstBand, static_cast<int64_t>(bandRows) * rows.size() * 8,
                        [&](int a, int b) {
                            for (int i = a; i < b; ++i) {
                                const int band = firstBand + i;
                                const size_t at = window + static_cast<size_t>(i) * bandRows * line;
                                const int bandEnd = std::min(height, (band + 1) * bandRows);
                                const size_t size = static_cast<size_t>(bandEnd - band * bandRows) * line;
                                if (!Deflate(filtered.data() + at, size, std::min(kWindow, at), band == 0,
                                             band == bands - 1, done[static_cast<size_t>(i)])) {
                                    deflated = false;
                                }
                            }
                        });
            if (!deflated) {
                return kImagingOutOfMemory;
            }
            for (int i = 0; i < endBand - firstBand; ++i) {
                const Band& band = done[static_cast<size_t>(i)];
                adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(band.size));
                if (!Write(file, band.chunk)) {
                    return kImagingWriteError;
                }
            }
        }
        Bytes tail;
        size_t start = BeginChunk(tail, "IDAT");
        PutU32(tail, static_cast<uint32_t>(adler));
        EndChunk(tail, start);
        start = BeginChunk(tail, "IEND");
        EndChunk(tail, start);
        return Write(file, tail) ? kImagingOk : kImagingWriteError;
    } catch (const std::bad_alloc&) {
        return kImagingOutOfMemory;
    }
}

} // namespace platform
