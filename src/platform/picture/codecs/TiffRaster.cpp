/*
 * Renders the current TIFF page into an upright RGB32 image with libtiff's RGBA reader, replacing
 * the reader's put routine for contiguous Lab and signed grey samples. ReadUprightTiffPage lets
 * libtiff fill the QImage's own buffer, then converts the pixels in place to Qt's channel order
 * over white and turns the page if needed. LabImage keeps the colour matrix beside the reader's
 * state, because a put routine is handed nothing but the TIFFRGBAImage pointer.
 */
#include "platform/picture/codecs/TiffRaster.h"

#include "platform/picture/ImagingError.h"

#include <cmath>
#include <cstring>

namespace platform {

namespace {

// Packs levels of 0 to 255 in libtiff's raster order, red in the lowest byte: pure red is
// 0xFF0000FF. The full alpha means that the later blend over white adds nothing.
uint32_t PackedAbgr(int red, int green, int blue) {
    return static_cast<uint32_t>(red) | static_cast<uint32_t>(green) << 8 |
           static_cast<uint32_t>(blue) << 16 | 0xFF000000u;
}

// Applies the sRGB transfer curve: linear 0.5 gives about 0.735, so level 188. Lab can name
// colours outside sRGB; negative values take the straight branch, so pow gets no negative base,
// and the clamp brings both extremes into range.
int SrgbLevel(double linear) {
    const double v = linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
    return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
}

using Matrix = std::array<double, 9>;

// Matrices are stored row by row, and the product applies n first, then m.
Matrix Times(const Matrix& m, const Matrix& n) {
    Matrix r{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r[3 * i + j] = m[3 * i] * n[j] + m[3 * i + 1] * n[3 + j] + m[3 * i + 2] * n[6 + j];
        }
    }
    return r;
}

std::array<double, 3> Times(const Matrix& m, const std::array<double, 3>& v) {
    return {m[0] * v[0] + m[1] * v[1] + m[2] * v[2], m[3] * v[0] + m[4] * v[1] + m[5] * v[2],
            m[6] * v[0] + m[7] * v[1] + m[8] * v[2]};
}

// The white of sRGB as XYZ with Y at 1, the same scale on which Prepare puts the page's white.
constexpr std::array<double, 3> kD65{0.95047, 1.0, 1.08883};
constexpr Matrix kSrgbOfXyz{3.2404542, -1.5371385, -0.4985314, -0.9692660, 1.8760108,
                            0.0415560, 0.0556434,  -0.2040259, 1.0572252};
constexpr Matrix kBradford{0.8951, 0.2664, -0.1614, -0.7502, 1.7135, 0.0367, 0.0389, -0.0685, 1.0296};
constexpr Matrix kBradfordInverse{0.9869929, -0.1470543, 0.1599627, 0.4323053, 0.5183603,
                                  0.0492912, -0.0085287, 0.0400428, 0.9684867};

// A Lab page's colours are relative to its white point (D50 unless the page names another); they
// are carried over to the white of sRGB by the Bradford adaptation before they become sRGB.
struct LabImage {
    TIFFRGBAImage img; // first, so libtiff's pointer to it is a pointer to the whole
    std::array<double, 3> white{};
    Matrix toSrgb{};

    // Must run before PutLab, which reads white and toSrgb through Colour.
    void Prepare(TIFF* tif) {
        float* point = nullptr;
        TIFFGetFieldDefaulted(tif, TIFFTAG_WHITEPOINT, &point);
        // Both coordinates fall back together when there is no usable y, since y is the divisor
        // below.
        const double x = point && point[1] > 0 ? point[0] : 0.3457;
        const double y = point && point[1] > 0 ? point[1] : 0.3585;
        // Chromaticity becomes XYZ with Y at 1: 0.3457 and 0.3585 give about 0.9643, 1, 0.8251.
        white = {x / y, 1.0, (1 - x - y) / y};
        const auto source = Times(kBradford, white);
        const auto target = Times(kBradford, kD65);
        const Matrix scale{target[0] / source[0], 0, 0, 0, target[1] / source[1], 0, 0, 0,
                           target[2] / source[2]};
        // Read from right to left: XYZ to cone responses, scaling from the page's white to that of
        // sRGB, back to XYZ, then to linear sRGB. The page's white thus comes out as about 1, 1,
        // 1.
        toSrgb = Times(kSrgbOfXyz, Times(kBradfordInverse, Times(scale, kBradford)));
    }

    uint32_t Colour(double lightness, double a, double b) const {
        const auto inverse = [](double t) {
            constexpr double delta = 6.0 / 29;
            // The cube holds above delta, and a straight line continues it towards black. For L*
            // 0, fy is 16/116 = 4/29, which the line maps to exactly 0; for L* 100 with a* and b*
            // 0, the result is the page's white.
            return t > delta ? t * t * t : 3 * delta * delta * (t - 4.0 / 29);
        };
        const double fy = (lightness + 16) / 116;
        const std::array<double, 3> xyz{white[0] * inverse(fy + a / 500), inverse(fy),
                                        white[2] * inverse(fy - b / 200)};
        const auto rgb = Times(toSrgb, xyz);
        return PackedAbgr(SrgbLevel(rgb[0]), SrgbLevel(rgb[1]), SrgbLevel(rgb[2]));
    }
};

// libtiff's put routines: `w` x `h` pixels from `in` to `out`; each row skips `fromSkew` pixels
// of the input and `toSkew` of the output.

// 8-bit samples hold L* scaled to 0..255 and whole a*, b*; 16-bit ones L* scaled to 0..65535 and
// a*, b* in 256ths.
void PutLab(TIFFRGBAImage* img, uint32_t* out, uint32_t, uint32_t, uint32_t w, uint32_t h, int32_t fromSkew,
            int32_t toSkew, unsigned char* in) {
    // The cast holds only for the TIFFRGBAImage inside a LabImage, so this routine may be
    // installed on no other.
    const LabImage& lab = *reinterpret_cast<const LabImage*>(img);
    const bool wide = img->bitspersample == 16;
    // Bytes per pixel, extra samples included: four 16-bit samples make 8, of which the first 6
    // are used and the rest stepped over.
    const int step = img->samplesperpixel * (wide ? 2 : 1);
    for (; h > 0; --h) {
        for (uint32_t x = 0; x < w; ++x, in += step) {
            if (wide) {
                uint16_t lightness = 0;
                int16_t ab[2] = {};
                // Copying the samples out makes no demand on the alignment of `in`. A raw a* of
                // -2560 stands for -10.
                std::memcpy(&lightness, in, 2);
                std::memcpy(ab, in + 2, 4);
                *out++ = lab.Colour(lightness * 100.0 / 65535, ab[0] / 256.0, ab[1] / 256.0);
            } else {
                *out++ =
                    lab.Colour(in[0] * 100.0 / 255, static_cast<int8_t>(in[1]), static_cast<int8_t>(in[2]));
            }
        }
        // `out` advances in pixels but `in` in bytes, so only the input skew is multiplied by
        // step.
        out += toSkew;
        in += fromSkew * step;
    }
}

// Signed samples run from the most negative (black) to the most positive (white).
void PutSignedGrey(TIFFRGBAImage* img, uint32_t* out, uint32_t, uint32_t, uint32_t w, uint32_t h,
                   int32_t fromSkew, int32_t toSkew, unsigned char* in) {
    // IsSignedGrey lets only 8 and 16 bits through, so this is 1 or 2.
    const int bytes = img->bitspersample / 8;
    const int step = img->samplesperpixel * bytes;
    const bool whiteIsZero = img->photometric == PHOTOMETRIC_MINISWHITE;
    for (; h > 0; --h) {
        for (uint32_t x = 0; x < w; ++x, in += step) {
            int level = 0;
            if (bytes == 2) {
                int16_t v = 0;
                std::memcpy(&v, in, 2);
                // Shifts to 0..65535 and scales with rounding: -32768 gives 0, 0 gives 128 and
                // 32767 gives 255. The largest intermediate value, 16744192, fits an int.
                level = ((v + 32768) * 255 + 32767) / 65535;
            } else {
                level = static_cast<int8_t>(in[0]) + 128;
            }
            if (whiteIsZero) {
                level = 255 - level;
            }
            *out++ = PackedAbgr(level, level, level);
        }
        out += toSkew;
        in += fromSkew * step;
    }
}

bool IsSignedGrey(TIFF* tif, const TIFFRGBAImage& img) {
    uint16_t format = SAMPLEFORMAT_UINT;
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLEFORMAT, &format);
    const bool grey = img.photometric == PHOTOMETRIC_MINISBLACK || img.photometric == PHOTOMETRIC_MINISWHITE;
    return format == SAMPLEFORMAT_INT && grey && (img.bitspersample == 8 || img.bitspersample == 16);
}

// Swaps rows and columns.
QImage Transposed(const QImage& image) {
    QImage result(image.height(), image.width(), QImage::Format_RGB32);
    if (result.isNull()) {
        return result;
    }
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Pixel (x, y) goes to (y, x), so a 3 x 2 image becomes 2 x 3. Both images must have
            // 32-bit pixels for these casts.
            reinterpret_cast<QRgb*>(result.scanLine(x))[y] = in[x];
        }
    }
    return result;
}

} // namespace

bool StoredTransposed(TIFF* tif) {
    uint16_t orientation = ORIENTATION_TOPLEFT;
    TIFFGetFieldDefaulted(tif, TIFFTAG_ORIENTATION, &orientation);
    return orientation >= ORIENTATION_LEFTTOP && orientation <= ORIENTATION_LEFTBOT;
}

ImagingError ReadUprightTiffPage(TIFF* tif, QImage& image) {
    char message[1024];
    LabImage lab{};
    TIFFRGBAImage& img = lab.img;
    if (!TIFFRGBAImageOK(tif, message) || !TIFFRGBAImageBegin(&img, tif, 0, message)) {
        return kImagingUnsupportedSubtype;
    }
    // TIFFRGBAImageBegin has already chosen a put routine, so the replacement must come after it.
    // The contig slot applies only to interleaved samples; separate planes keep libtiff's routine.
    if (img.isContig && img.photometric == PHOTOMETRIC_CIELAB) {
        lab.Prepare(tif);
        img.put.contig = PutLab;
    } else if (img.isContig && IsSignedGrey(tif, img)) {
        img.put.contig = PutSignedGrey;
    }
    // libtiff flips the stored rows and columns into place; a quarter turn is left to us.
    img.req_orientation = ORIENTATION_TOPLEFT;
    QImage stored(static_cast<int>(img.width), static_cast<int>(img.height), QImage::Format_RGB32);
    if (stored.isNull()) {
        // Once Begin has succeeded, each way out must pass through TIFFRGBAImageEnd to release the
        // reader's state.
        TIFFRGBAImageEnd(&img);
        return kImagingOutOfMemory;
    }
    auto* raster = reinterpret_cast<uint32_t*>(stored.bits()); // rows of 32-bit pixels have no padding
    const uint16_t orientation = img.orientation;
    const int ok = TIFFRGBAImageGet(&img, raster, img.width, img.height);
    TIFFRGBAImageEnd(&img);
    if (!ok) {
        return kImagingReadError;
    }
    const qsizetype count = stored.width() * qsizetype(stored.height());
    for (qsizetype i = 0; i < count; ++i) {
        const uint32_t c = raster[i];
        // Over white, a premultiplied colour gains 255 minus alpha: red 100 at alpha 128 becomes
        // 100 + 127 = 227. The cap catches colours larger than their alpha.
        const int white = 255 - static_cast<int>(TIFFGetA(c)); // colours come premultiplied
        // Opaque pixels need this step too, since qRgb keeps red in the third byte and libtiff in
        // the lowest.
        raster[i] = qRgb(std::min<int>(255, TIFFGetR(c) + white), std::min<int>(255, TIFFGetG(c) + white),
                         std::min<int>(255, TIFFGetB(c) + white));
    }
    if (StoredTransposed(tif)) {
        // libtiff leaves orientations 6 and 8 turned half round besides
        const bool halfTurn = orientation == ORIENTATION_RIGHTTOP || orientation == ORIENTATION_LEFTBOT;
        image = Transposed(halfTurn ? stored.mirrored(true, true) : stored);
    } else {
        image = std::move(stored);
    }
    // `stored` was found valid above, so a null image here means that turning it ran out of
    // memory.
    return image.isNull() ? kImagingOutOfMemory : kImagingOk;
}

} // namespace platform
