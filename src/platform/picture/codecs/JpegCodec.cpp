/*
 * Reads and writes JPEG streams through libjpeg and turns its errors into imaging error codes.
 * Reading goes from OpenDecoder, which installs the error callbacks, parses the header and checks
 * it, to GuardedDecode, which fills an image allocated by the caller. Writing goes through
 * GuardedEncode, whose output DeviceDestination passes to the device one buffer at a time. A fatal
 * error makes a guarded function return false, while a stream that ends early only sets the
 * truncated flag, so callers have to look at both. Decoder and Encoder own the libjpeg state and
 * release it on every path.
 */
#include "platform/picture/codecs/JpegCodec.h"

#include "platform/picture/ImagingError.h"
#include "platform/picture/PixelBuffers.h"
#include "platform/picture/codecs/DepthReduction.h"
#include "platform/picture/codecs/PictureLimits.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

namespace platform {

namespace {

// libjpeg reports fatal errors by calling back; we jump back to the guarded call. Each guarded
// function below holds no object with a destructor, so the jump skips no clean-up.
struct JpegErrors {
    // Has to stay the first member: the callbacks get only a pointer to the manager and cast it
    // back to JpegErrors.
    jpeg_error_mgr manager{};
    std::jmp_buf jump{};
    bool truncated = false;
};

// Must not return, since libjpeg cannot go on after a fatal error; its standard handler would end
// the whole process.
[[noreturn]] void OnFatalError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1);
}

void OnMessage(j_common_ptr info, int level) {
    if (level < 0) {
        // libjpeg's memory source gives this warning when the bytes run out and then supplies a
        // made-up end marker, so without the flag a cut file would pass as complete. Levels of 0
        // and above are trace messages and are dropped.
        if (info->err->msg_code == JWRN_JPEG_EOF) {
            reinterpret_cast<JpegErrors*>(info->err)->truncated = true;
        }
        ++info->err->num_warnings;
    }
}

void InstallErrors(JpegErrors& errors) {
    // Fills in every callback, so it has to come before the two replacements.
    jpeg_std_error(&errors.manager);
    errors.manager.error_exit = OnFatalError;
    errors.manager.emit_message = OnMessage;
}

constexpr long kMaxLibjpegMemory = 512L << 20;

// Once the header is read, info points at errors in the same object, so a Decoder must stay where
// it is. The destructor's body runs before the members go, so libjpeg still has its error manager
// while it is torn down.
struct Decoder {
    jpeg_decompress_struct info{};
    JpegErrors errors;
    bool created = false;
    ~Decoder() {
        if (created) {
            jpeg_destroy_decompress(&info);
        }
    }
};

bool GuardedReadHeader(Decoder& d, const QByteArray& file) {
    d.info.err = &d.errors.manager;
    if (setjmp(d.errors.jump)) {
        return false;
    }
    jpeg_create_decompress(&d.info);
    d.created = true;
    // The memory manager exists only after jpeg_create_decompress, so the 512 MiB limit cannot be
    // set earlier.
    d.info.mem->max_memory_to_use = kMaxLibjpegMemory;
    // libjpeg reads straight from these bytes without a copy, so the file has to outlive the
    // decoding.
    jpeg_mem_src(&d.info, reinterpret_cast<const unsigned char*>(file.constData()),
                 static_cast<unsigned long>(file.size()));
    jpeg_read_header(&d.info, TRUE);
    return true;
}

bool IsInk(const jpeg_decompress_struct& info) {
    return info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
}

// Ink becomes colour by the usual rule, each ink taking its share of the light left by black.
// Four-ink JPEG files store their inks inverted, as Adobe's programs write them; other readers take
// every such file so, with Adobe's marker or without.
void InkRowToColour(uchar* row, int width) {
    for (int x = 0; x < width; ++x) {
        uchar* p = row + 4 * x;
        // The inks are inverted, so k = 255 means no black and leaves them unchanged. Inks 200,
        // 100, 0 with k = 128 give red 100, green 50, blue 0. All three channels are computed
        // before the pixel is overwritten in place.
        const auto channel = [k = p[3]](int ink) { return (ink * k + 127) / 255; };
        const QRgb colour = qRgb(channel(p[0]), channel(p[1]), channel(p[2]));
        std::memcpy(p, &colour, 4);
    }
}

bool GuardedDecode(Decoder& d, QImage& image) {
    // The jump point set in GuardedReadHeader ended when that function returned, so a new one is
    // needed before libjpeg is called again.
    if (setjmp(d.errors.jump)) {
        return false;
    }
    const bool ink = IsInk(d.info);
    // the byte order of a 32-bit pixel, opaque; or four inks, turned into colour row by row
    d.info.out_color_space = ink ? JCS_CMYK : JCS_EXT_BGRA;
    jpeg_start_decompress(&d.info);
    while (d.info.output_scanline < d.info.output_height && !d.errors.truncated) {
        JSAMPROW row = image.scanLine(static_cast<int>(d.info.output_scanline));
        if (jpeg_read_scanlines(&d.info, &row, 1) == 1 && ink) {
            InkRowToColour(row, image.width());
        }
    }
    // Finishing before all rows are read is itself a fatal error, so a truncated stream skips it.
    // Finishing also reads up to the end marker and may set truncated only then, which is why
    // DecodeJpeg tests the flag after this returns true.
    if (!d.errors.truncated) {
        jpeg_finish_decompress(&d.info);
    }
    return true;
}

// On success the header has been parsed and the decoder stands ready for jpeg_start_decompress. A
// fatal error counts as a read error if the bytes ran out or there were fewer than four, otherwise
// as a bad format.
ImagingError OpenDecoder(Decoder& d, const QByteArray& file) {
    InstallErrors(d.errors);
    if (!GuardedReadHeader(d, file)) {
        return d.errors.truncated || file.size() < 4 ? kImagingReadError : kImagingBadFormat;
    }
    if (d.errors.truncated) {
        return kImagingReadError;
    }
    const int components = d.info.num_components;
    if (components != 1 && components != 3 && !(components == 4 && IsInk(d.info))) {
        return kImagingUnsupportedSubtype;
    }
    return CheckPictureSize(d.info.image_width, d.info.image_height);
}

ChromaSampling SamplingOf(const jpeg_decompress_struct& info) {
    if (info.num_components < 3) {
        return {};
    }
    const jpeg_component_info& luma = info.comp_info[0];
    const jpeg_component_info& chroma = info.comp_info[1];
    // The ratio of the factors is what counts: luma 2 x 2 over chroma 1 x 1 gives {2, 2}, which
    // JpegFormatOfSampling reports as 4:1:1. Grey has no chroma and returned {1, 1} above.
    const int h = chroma.h_samp_factor > 0 ? luma.h_samp_factor / chroma.h_samp_factor : 1;
    const int v = chroma.v_samp_factor > 0 ? luma.v_samp_factor / chroma.v_samp_factor : 1;
    return {h, v};
}

// libjpeg's output, a buffer at a time, into the device; a write that fails is a fatal error.
struct DeviceDestination {
    static constexpr size_t kBufferSize = 1 << 16;

    // First member for the same reason as in JpegErrors: Of casts the manager's address back to
    // the whole object.
    jpeg_destination_mgr manager{};
    QIODevice* device = nullptr;
    std::vector<JOCTET> buffer = std::vector<JOCTET>(kBufferSize);

    static DeviceDestination& Of(j_compress_ptr info) {
        return *reinterpret_cast<DeviceDestination*>(info->dest);
    }
    static void Start(j_compress_ptr info) {
        DeviceDestination& d = Of(info);
        d.manager.next_output_byte = d.buffer.data();
        d.manager.free_in_buffer = d.buffer.size();
    }
    static void Put(j_compress_ptr info, size_t size) {
        DeviceDestination& d = Of(info);
        const auto count = static_cast<qint64>(size);
        if (d.device->write(reinterpret_cast<const char*>(d.buffer.data()), count) != count) {
            // Jumps back into GuardedEncode, so a short write ends the encoding there.
            ERREXIT(info, JERR_FILE_WRITE);
        }
        Start(info);
    }
    static boolean Full(j_compress_ptr info) {
        // libjpeg expects the whole buffer to go out here, whatever free_in_buffer says at this
        // moment. Returning FALSE would suspend the compression.
        Put(info, Of(info).buffer.size());
        return TRUE;
    }
    static void Finish(j_compress_ptr info) {
        // Only the used part is written: with 60,000 of 65,536 bytes still free, the last 5,536 go
        // out.
        Put(info, Of(info).buffer.size() - Of(info).manager.free_in_buffer);
    }
};

// Like Decoder, it must not be moved once in use, since info points at both errors and
// destination.
struct Encoder {
    jpeg_compress_struct info{};
    JpegErrors errors;
    DeviceDestination destination;
    bool created = false;
    ~Encoder() {
        if (created) {
            jpeg_destroy_compress(&info);
        }
    }
};

bool GuardedEncode(Encoder& e, const QImage& rows, const JpegEncoding& encoding) {
    e.info.err = &e.errors.manager;
    if (setjmp(e.errors.jump)) {
        return false;
    }
    jpeg_create_compress(&e.info);
    e.created = true;
    e.destination.manager.init_destination = DeviceDestination::Start;
    e.destination.manager.empty_output_buffer = DeviceDestination::Full;
    e.destination.manager.term_destination = DeviceDestination::Finish;
    e.info.dest = &e.destination.manager;
    e.info.image_width = static_cast<JDIMENSION>(rows.width());
    e.info.image_height = static_cast<JDIMENSION>(rows.height());
    const bool grey = encoding.bits == 8;
    e.info.input_components = grey ? 1 : 4;
    e.info.in_color_space = grey ? JCS_GRAYSCALE : JCS_EXT_BGRX;
    // Picks its defaults from the input colour space, so that is set before; it also resets
    // quality, sampling and density, so those are set after.
    jpeg_set_defaults(&e.info);
    // TRUE holds the quantization values to 255, the most a baseline JPEG can store, which low
    // qualities would otherwise exceed.
    jpeg_set_quality(&e.info, encoding.quality, TRUE);
    if (!grey) {
        // With chroma fixed at 1 x 1, the luma factors alone set the reduction: {2, 1} halves
        // chroma across, {2, 2} both ways.
        e.info.comp_info[0].h_samp_factor = encoding.sampling.horizontal;
        e.info.comp_info[0].v_samp_factor = encoding.sampling.vertical;
        for (int c = 1; c < 3; ++c) {
            e.info.comp_info[c].h_samp_factor = 1;
            e.info.comp_info[c].v_samp_factor = 1;
        }
    }
    e.info.density_unit = 1; // dots per inch
    e.info.X_density = 96;
    e.info.Y_density = 96;
    jpeg_start_compress(&e.info, TRUE);
    if (!encoding.app0Extension.isEmpty()) {
        // jpeg_start_compress has just written the JFIF header, and markers are accepted only
        // before the first row, so the extension has to go in here. MakeJfifStampSegment keeps it
        // within the length a marker can have.
        jpeg_write_marker(&e.info, JPEG_APP0,
                          reinterpret_cast<const JOCTET*>(encoding.app0Extension.constData()),
                          static_cast<unsigned int>(encoding.app0Extension.size()));
    }
    while (e.info.next_scanline < e.info.image_height) {
        // libjpeg's row type is not const, but compression only reads the row.
        JSAMPROW row = const_cast<uchar*>(rows.constScanLine(static_cast<int>(e.info.next_scanline)));
        jpeg_write_scanlines(&e.info, &row, 1);
    }
    jpeg_finish_compress(&e.info);
    return true;
}

QImage GreyRows(const QImage& rgb32) {
    QImage grey(rgb32.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < rgb32.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(rgb32.constScanLine(y));
        uchar* out = grey.scanLine(y);
        for (int x = 0; x < rgb32.width(); ++x) {
            out[x] = static_cast<uchar>(GreyLevel(in[x]));
        }
    }
    return grey;
}

} // namespace

ImagingError ReadJpegHeader(const QByteArray& file, ImageHeader& header) {
    Decoder d;
    if (const ImagingError error = OpenDecoder(d, file)) {
        return error;
    }
    header.format = JpegFormatOfSampling(SamplingOf(d.info), false);
    header.width = static_cast<int>(d.info.image_width);
    header.height = static_cast<int>(d.info.image_height);
    // Four-ink files count as 24 bits, because DecodeJpeg turns them into colour.
    header.bits = d.info.num_components == 1 ? 8 : 24;
    header.pages = 1;
    return kImagingOk;
}

ImagingError DecodeJpeg(const QByteArray& file, Picture& picture) {
    Decoder d;
    if (const ImagingError error = OpenDecoder(d, file)) {
        return error;
    }
    // Allocated here and not in GuardedDecode, so that a jump out of there passes over no image.
    // The caller's picture is replaced only after every check has succeeded.
    QImage image = NewPixels(static_cast<int>(d.info.image_width), static_cast<int>(d.info.image_height));
    if (image.isNull()) {
        return kImagingOutOfMemory;
    }
    if (!GuardedDecode(d, image)) {
        return kImagingBadFormat;
    }
    if (d.errors.truncated) {
        return kImagingReadError;
    }
    const bool grey = d.info.num_components == 1;
    picture = Picture(std::move(image), grey ? 8 : 24);
    if (grey) {
        picture.SetPalette(GrayPalette(256));
    }
    return kImagingOk;
}

bool IsJpegSide(int pixels) {
    return pixels <= JPEG_MAX_DIMENSION;
}

bool IsValidQualityFactor(int qualityFactor) {
    return qualityFactor >= 2 && qualityFactor <= 255;
}

int JpegQualityOfFactor(int qualityFactor) {
    // Maps the 253 steps from 2 to 255 onto 99 steps of quality, rounding to the nearest: 2 gives
    // 100, 25 gives 100 - 2403 / 253 = 91, and 255 gives 1.
    return 100 - ((qualityFactor - 2) * 99 + 126) / 253;
}

// Any fatal libjpeg error comes back as a write error, and buffers already passed on stay in the
// device. A depth other than 8 is encoded as colour.
ImagingError EncodeJpeg(const Picture& picture, const JpegEncoding& encoding, QIODevice& file) {
    if (!IsJpegSide(picture.Width()) || !IsJpegSide(picture.Height())) {
        return kImagingBadSize;
    }
    const QImage rows = encoding.bits == 8 ? GreyRows(picture.pixels()) : picture.pixels();
    Encoder e;
    e.destination.device = &file;
    InstallErrors(e.errors);
    return GuardedEncode(e, rows, encoding) ? kImagingOk : kImagingWriteError;
}

} // namespace platform
