#include "platform/picture/codecs/TiffCodec.h"

#include "platform/picture/ImagingError.h"
#include "platform/picture/PixelBuffers.h"
#include "platform/picture/PixelRows.h"
#include "platform/picture/RowBands.h"
#include "platform/picture/codecs/ByteRows.h"
#include "platform/picture/codecs/DepthReduction.h"
#include "platform/picture/codecs/PictureLimits.h"
#include "platform/picture/codecs/TiffRaster.h"
#include "platform/picture/codecs/TiffStream.h"

#include <vector>

namespace platform {

namespace {

constexpr int kMaxPages = 0xFFFF;

struct PageLayout {
    uint32_t width = 0;
    uint32_t height = 0;
    uint16_t bitsPerSample = 1;
    uint16_t samplesPerPixel = 1;
    uint16_t photometric = PHOTOMETRIC_MINISWHITE;
    uint16_t compression = COMPRESSION_NONE;
    int pages = 1;
};

// The smallest depth a picture can have that holds this many bits per pixel.
int DepthHolding(int bits) {
    for (int depth : {1, 4, 8, 16, 24}) {
        if (bits <= depth) {
            return depth;
        }
    }
    return 32;
}

// The depth of the picture a page gives. Samples of more than 8 bits are held at 8: grey stays
// an 8-bit grey picture, colour becomes 24-bit.
int DepthOf(const PageLayout& p) {
    switch (p.photometric) {
    case PHOTOMETRIC_PALETTE:
        return DepthHolding(p.bitsPerSample);
    case PHOTOMETRIC_MINISBLACK:
    case PHOTOMETRIC_MINISWHITE:
        return DepthHolding(std::min<int>(p.bitsPerSample, 8));
    case PHOTOMETRIC_RGB:
    case PHOTOMETRIC_YCBCR:
    case PHOTOMETRIC_CIELAB:
        return p.samplesPerPixel >= 4 ? 32 : 24;
    case PHOTOMETRIC_SEPARATED: // ink is turned into colour
        return p.samplesPerPixel >= 5 ? 32 : 24;
    default:
        return DepthHolding(p.bitsPerSample * p.samplesPerPixel);
    }
}

ImagingError OpenPage(TiffStream& stream, int page, PageLayout& p) {
    TIFF* tif = stream.tiff();
    if (!tif) {
        return kImagingBadFormat;
    }
    const auto count = static_cast<int>(std::min<tdir_t>(TIFFNumberOfDirectories(tif), kMaxPages));
    const int index = std::max(page, 1) - 1;
    if (index >= count) {
        return kImagingBadParameter;
    }
    if (!TIFFSetDirectory(tif, static_cast<tdir_t>(index))) {
        return kImagingReadError;
    }
    p.pages = count;
    if (!TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &p.width) ||
        !TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &p.height)) {
        return kImagingBadFormat;
    }
    TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &p.bitsPerSample);
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &p.samplesPerPixel);
    TIFFGetFieldDefaulted(tif, TIFFTAG_COMPRESSION, &p.compression);
    if (!TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &p.photometric)) {
        p.photometric = p.samplesPerPixel >= 3 ? PHOTOMETRIC_RGB : PHOTOMETRIC_MINISBLACK;
    }
    return CheckPictureSize(p.width, p.height);
}

int FormatOf(TIFF* tif, const PageLayout& p) {
    if (p.compression != COMPRESSION_JPEG && p.compression != COMPRESSION_OJPEG) {
        return kFormatTiff;
    }
    ChromaSampling sampling;
    if (p.photometric == PHOTOMETRIC_YCBCR) {
        uint16_t h = 1;
        uint16_t v = 1;
        TIFFGetFieldDefaulted(tif, TIFFTAG_YCBCRSUBSAMPLING, &h, &v);
        sampling = {h, v};
    }
    return JpegFormatOfSampling(sampling, true);
}

// Palette pages of 16 bits per pixel, which libtiff's colour reader does not take.
ImagingError DecodeSixteenBitPalette(TIFF* tif, const PageLayout& p, QImage& image) {
    uint16_t* red = nullptr;
    uint16_t* green = nullptr;
    uint16_t* blue = nullptr;
    if (p.samplesPerPixel != 1 || !TIFFGetField(tif, TIFFTAG_COLORMAP, &red, &green, &blue) ||
        TIFFIsTiled(tif)) {
        return kImagingUnsupportedSubtype;
    }
    std::vector<uint16_t> row(static_cast<size_t>(TIFFScanlineSize(tif) / 2 + 1));
    for (uint32_t y = 0; y < p.height; ++y) {
        if (TIFFReadScanline(tif, row.data(), y, 0) < 0) {
            return kImagingReadError;
        }
        QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
        for (uint32_t x = 0; x < p.width; ++x) {
            const uint16_t i = row[x];
            out[x] = qRgb(red[i] >> 8, green[i] >> 8, blue[i] >> 8);
        }
    }
    return kImagingOk;
}

// Uncompressed 8-bit RGB pixels in strips, the commonest kind, straight from the file's bytes
// on every core; false when the page is of any other kind or its strips do not lie in the file.
bool DecodePlainRgb(TIFF* tif, const QByteArray& file, const PageLayout& p, QImage& image) {
    uint16_t planar = PLANARCONFIG_CONTIG, orientation = ORIENTATION_TOPLEFT, extra = 0;
    uint16_t* extraTypes = nullptr;
    TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetFieldDefaulted(tif, TIFFTAG_ORIENTATION, &orientation);
    TIFFGetFieldDefaulted(tif, TIFFTAG_EXTRASAMPLES, &extra, &extraTypes);
    if (p.compression != COMPRESSION_NONE || p.photometric != PHOTOMETRIC_RGB || p.bitsPerSample != 8 ||
        p.samplesPerPixel != 3 || extra != 0 || planar != PLANARCONFIG_CONTIG ||
        orientation != ORIENTATION_TOPLEFT || TIFFIsTiled(tif)) {
        return false;
    }
    uint32_t rowsPerStrip = p.height;
    TIFFGetFieldDefaulted(tif, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
    rowsPerStrip = std::clamp<uint32_t>(rowsPerStrip, 1, p.height);
    const uint64_t* offsets = nullptr;
    const uint64_t* counts = nullptr;
    const uint32_t strips = (p.height + rowsPerStrip - 1) / rowsPerStrip;
    if (!TIFFGetField(tif, TIFFTAG_STRIPOFFSETS, &offsets) ||
        !TIFFGetField(tif, TIFFTAG_STRIPBYTECOUNTS, &counts) || TIFFNumberOfStrips(tif) != strips) {
        return false;
    }
    const uint64_t rowBytes = uint64_t{p.width} * 3;
    for (uint32_t s = 0; s < strips; ++s) {
        const uint64_t rows = std::min<uint64_t>(rowsPerStrip, p.height - uint64_t{s} * rowsPerStrip);
        if (offsets[s] > static_cast<uint64_t>(file.size()) || rows * rowBytes > counts[s] ||
            rows * rowBytes > static_cast<uint64_t>(file.size()) - offsets[s]) {
            return false;
        }
    }
    image = NewPixels(static_cast<int>(p.width), static_cast<int>(p.height)); // every row is written below
    if (image.isNull()) {
        return false; // the general reader reports it
    }
    const auto* data = reinterpret_cast<const uint8_t*>(file.constData());
    const auto rowAt = [=](int y) {
        return data + offsets[y / rowsPerStrip] + (y % rowsPerStrip) * rowBytes;
    };
    DecodeByteRows(image, rowAt, rowBytes, DecodeRgbRow);
    return true;
}

// A tiled page, read from the file mapped. libtiff 4.5 refuses an uncompressed tile read through
// the stream unless the tile's bytes are a whole number of KiB (its read buffer is rounded up to
// one, and the tile is checked against the buffer): tiles of 16 or 48 pixels, and 1-bit tiles of
// 32 or 64, failed. A mapped tile is read in place, as libtiff's own tools read it. The page has
// been opened through the stream already, which tells a file cut short in its directory.
ImagingError DecodeTiledPage(const QByteArray& file, int page, QImage& image) {
    TiffStream mapped(file, TiffStream::Reading::Mapped);
    PageLayout p;
    if (const ImagingError error = OpenPage(mapped, page, p)) {
        return error;
    }
    if (const ImagingError error = ReadUprightTiffPage(mapped.tiff(), image)) {
        return error;
    }
    return mapped.errors() > 0 ? kImagingReadError : kImagingOk;
}

QVector<QRgb> PaletteOf(TIFF* tif, const PageLayout& p) {
    const int entries = 1 << p.bitsPerSample;
    if (p.photometric == PHOTOMETRIC_PALETTE) {
        uint16_t* red = nullptr;
        uint16_t* green = nullptr;
        uint16_t* blue = nullptr;
        if (!TIFFGetField(tif, TIFFTAG_COLORMAP, &red, &green, &blue)) {
            return {};
        }
        // Some writers store 8-bit values in the 16-bit table.
        bool eightBit = true;
        for (int i = 0; i < entries; ++i) {
            eightBit = eightBit && red[i] < 256 && green[i] < 256 && blue[i] < 256;
        }
        const int shift = eightBit ? 0 : 8;
        QVector<QRgb> palette;
        for (int i = 0; i < entries; ++i) {
            palette.append(qRgb(red[i] >> shift, green[i] >> shift, blue[i] >> shift));
        }
        return palette;
    }
    QVector<QRgb> ramp = GrayPalette(entries);
    if (p.photometric == PHOTOMETRIC_MINISWHITE) {
        std::reverse(ramp.begin(), ramp.end());
    }
    return ramp;
}

bool HoldsClaimedBytes(const PageLayout& p, qsizetype fileSize) {
    if (p.compression != COMPRESSION_NONE) {
        return true;
    }
    const qint64 rowBits = qint64(p.width) * p.bitsPerSample * p.samplesPerPixel;
    return (rowBits + 7) / 8 * p.height <= fileSize;
}

void SetPalette(TIFF* tif, const QVector<QRgb>& colours, int entries) {
    std::vector<uint16_t> red(entries), green(entries), blue(entries);
    for (int i = 0; i < entries && i < colours.size(); ++i) {
        red[i] = static_cast<uint16_t>(qRed(colours[i]) * 257);
        green[i] = static_cast<uint16_t>(qGreen(colours[i]) * 257);
        blue[i] = static_cast<uint16_t>(qBlue(colours[i]) * 257);
    }
    TIFFSetField(tif, TIFFTAG_COLORMAP, red.data(), green.data(), blue.data());
}

void SetFields(TIFF* tif, const Picture& picture, const TiffEncoding& e, bool greyWide) {
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(picture.Width()));
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(picture.Height()));
    TIFFSetField(tif, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_XRESOLUTION, 96.0);
    TIFFSetField(tif, TIFFTAG_YRESOLUTION, 96.0);
    TIFFSetField(tif, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    if (e.jpeg) {
        TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_JPEG);
        TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
        if (e.bits == 8) {
            TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 1);
            TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
        } else {
            TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 3);
            TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_YCBCR);
            TIFFSetField(tif, TIFFTAG_YCBCRSUBSAMPLING, e.sampling.horizontal, e.sampling.vertical);
            TIFFSetField(tif, TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB);
        }
        TIFFSetField(tif, TIFFTAG_JPEGQUALITY, e.quality);
        TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, 64); // whole blocks of every sampling
        return;
    }
    TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
    if (e.bits == 24 || e.bits == 16) {
        // 16 is 16 bits a sample, the layout every common reader takes: one sample of grey, or
        // three of colour
        TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, e.bits == 16 ? 16 : 8);
        TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, greyWide ? 1 : 3);
        TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, greyWide ? PHOTOMETRIC_MINISBLACK : PHOTOMETRIC_RGB);
    } else {
        TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, e.bits);
        TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 1);
        TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_PALETTE);
    }
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tif, 0));
}

// One row in the file's sample layout.
void PackRow(const Picture& picture, const QImage& indexed, const TiffEncoding& e, bool greyWide, int y,
             std::vector<uint8_t>& out) {
    std::fill(out.begin(), out.end(), 0);
    const int width = picture.Width();
    const QRgb* rgb = reinterpret_cast<const QRgb*>(picture.pixels().constScanLine(y));
    if (e.bits == 24) {
        EncodeThreeSampleRow<0>(rgb, out.data(), width);
    } else if (e.bits == 16) {
        // every level widened (v * 257), so that each reader's 8 bits give the picture back
        auto* samples = reinterpret_cast<uint16_t*>(out.data());
        for (int x = 0; x < width; ++x) {
            if (greyWide) {
                samples[x] = static_cast<uint16_t>(qRed(rgb[x]) * 257);
            } else {
                samples[3 * x] = static_cast<uint16_t>(qRed(rgb[x]) * 257);
                samples[3 * x + 1] = static_cast<uint16_t>(qGreen(rgb[x]) * 257);
                samples[3 * x + 2] = static_cast<uint16_t>(qBlue(rgb[x]) * 257);
            }
        }
    } else if (e.jpeg) {
        for (int x = 0; x < width; ++x) {
            out[x] = static_cast<uint8_t>(GreyLevel(rgb[x]));
        }
    } else {
        PackIndexRow(indexed.constScanLine(y), width, e.bits, out.data());
    }
}

ImagingError ReadHeader(TiffStream& stream, int page, ImageHeader& header) {
    PageLayout p;
    if (const ImagingError error = OpenPage(stream, page, p)) {
        return error;
    }
    header.format = FormatOf(stream.tiff(), p);
    const bool transposed = StoredTransposed(stream.tiff());
    header.width = static_cast<int>(transposed ? p.height : p.width);
    header.height = static_cast<int>(transposed ? p.width : p.height);
    header.bits = p.bitsPerSample * p.samplesPerPixel; // as the page has them, 48 for 16-bit RGB
    header.pages = p.pages;
    return kImagingOk;
}

ImagingError DecodePage(TiffStream& stream, const QByteArray& file, int page, Picture& picture) {
    PageLayout p;
    if (const ImagingError error = OpenPage(stream, page, p)) {
        return error;
    }
    if (!HoldsClaimedBytes(p, file.size())) {
        return kImagingReadError;
    }
    TIFF* tif = stream.tiff();
    QImage image;
    if (p.photometric == PHOTOMETRIC_PALETTE && p.bitsPerSample == 16) {
        image = QImage(static_cast<int>(p.width), static_cast<int>(p.height), QImage::Format_RGB32);
        if (image.isNull()) {
            return kImagingOutOfMemory;
        }
        if (const ImagingError error = DecodeSixteenBitPalette(tif, p, image)) {
            return error;
        }
    } else if (TIFFIsTiled(tif)) {
        if (const ImagingError error = DecodeTiledPage(file, page, image)) {
            return error;
        }
    } else if (!DecodePlainRgb(tif, file, p, image)) {
        if (const ImagingError error = ReadUprightTiffPage(tif, image)) {
            return error;
        }
    }
    if (stream.errors() > 0) {
        return kImagingReadError;
    }
    const int bits = DepthOf(p);
    picture = Picture(std::move(image), bits);
    const bool grey = p.photometric == PHOTOMETRIC_MINISBLACK || p.photometric == PHOTOMETRIC_MINISWHITE;
    if ((grey || p.photometric == PHOTOMETRIC_PALETTE) && p.samplesPerPixel == 1) {
        if (p.bitsPerSample <= 8) {
            picture.SetPalette(PaletteOf(tif, p));
        } else if (grey) {
            picture.SetPalette(GrayPalette());
        }
    }
    return kImagingOk;
}

// Whatever a file cut short makes libtiff stumble over, the fault is the missing bytes.
ImagingError AsReadError(const TiffStream& stream, ImagingError error) {
    return error != kImagingOk && stream.cutShort() ? kImagingReadError : error;
}

} // namespace

ImagingError ReadTiffHeader(const QByteArray& file, int page, ImageHeader& header) {
    TiffStream stream(file);
    return AsReadError(stream, ReadHeader(stream, page, header));
}

ImagingError DecodeTiff(const QByteArray& file, int page, Picture& picture) {
    TiffStream stream(file);
    return AsReadError(stream, DecodePage(stream, file, page, picture));
}

ImagingError EncodeTiff(const Picture& picture, const TiffEncoding& encoding, bool append, QIODevice& file) {
    TiffStream stream(file, append ? "a" : "w");
    TIFF* tif = stream.tiff();
    if (!tif) {
        return append ? kImagingBadFormat : kImagingWriteError;
    }
    // a grey picture at 16 bits is written as 16-bit grey
    const bool greyWide = !encoding.jpeg && encoding.bits == 16 && IsGreyImage(picture.pixels());
    SetFields(tif, picture, encoding, greyWide);
    QImage indexed;
    if (!encoding.jpeg && encoding.bits <= 8) {
        indexed = IndexedForDepth(picture, encoding.bits);
        SetPalette(tif, indexed.colorTable(), 1 << encoding.bits);
    }
    // Rows are packed a batch at a time on every core, then handed to libtiff in order while they
    // are still in the caches; libtiff writes each strip as it fills.
    const auto rowBytes = static_cast<size_t>(TIFFScanlineSize(tif)) + 4;
    constexpr int kBatch = 256;
    std::vector<std::vector<uint8_t>> rows(kBatch, std::vector<uint8_t>(rowBytes));
    const Threads threads = Threads::All();
    for (int top = 0; top < picture.Height(); top += kBatch) {
        const int count = std::min(kBatch, picture.Height() - top);
        ForEachBand(threads, count, picture.Width(), [&](int first, int end) {
            for (int i = first; i < end; ++i) {
                PackRow(picture, indexed, encoding, greyWide, top + i, rows[i]);
            }
        });
        for (int i = 0; i < count; ++i) {
            if (TIFFWriteScanline(tif, rows[i].data(), static_cast<uint32_t>(top + i), 0) < 0) {
                return kImagingWriteError;
            }
        }
    }
    if (!TIFFWriteDirectory(tif)) {
        return kImagingWriteError;
    }
    return stream.Close() ? kImagingOk : kImagingWriteError;
}

} // namespace platform
