#include "common/PartLayers.h"

#include "platform/picture/Resample.h"

#include <QPoint>
#include <initializer_list>
#include <limits>
#include <vector>

namespace common {

namespace {

constexpr QRgb kBlack = 0xFF000000u;
constexpr QRgb kWhite = 0xFFFFFFFFu;

// A mask pixel nearer black than white clears the target: it is the part's.
bool Clears(QRgb maskPixel) {
    return qGray(maskPixel) < 128;
}

// The pixels of a picture's 32-bit image, to change in place.
class Pixels {
public:
    explicit Pixels(QImage& image)
        : bits_(reinterpret_cast<QRgb*>(image.bits())), stride_(image.bytesPerLine() / 4) {}
    QRgb& At(int x, int y) const { return bits_[y * stride_ + x]; }

private:
    QRgb* bits_;
    qsizetype stride_;
};

// Every pixel of `main` that the mask does not clear wholly takes the colour of a nearest pixel it
// clears wholly (by chessboard distance, in one sweep down and one up), so that a resample blends
// only the part's own colours into its edge, never the black around them, nor an edge already
// blended with it by a turn. Without such a pixel nothing changes.
void SpreadPartColours(const QImage& mask, QImage& main) {
    const int width = main.width();
    const int height = main.height();
    const Pixels mainPixels(main);
    constexpr int kFar = std::numeric_limits<int>::max() / 2;
    std::vector<int> distance(static_cast<size_t>(width) * height, kFar);
    const auto distanceAt = [&](int x, int y) -> int& {
        return distance[static_cast<size_t>(y) * width + x];
    };
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if ((row[x] & 0xFFFFFFu) == 0) {
                distanceAt(x, y) = 0;
            }
        }
    }
    const auto takeNearest = [&](int x, int y, std::initializer_list<QPoint> neighbours) {
        int& here = distanceAt(x, y);
        for (const QPoint step : neighbours) {
            const int nx = x + step.x();
            const int ny = y + step.y();
            if (nx >= 0 && nx < width && ny >= 0 && ny < height && distanceAt(nx, ny) + 1 < here) {
                here = distanceAt(nx, ny) + 1;
                mainPixels.At(x, y) = mainPixels.At(nx, ny);
            }
        }
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            takeNearest(x, y, {{-1, 0}, {-1, -1}, {0, -1}, {1, -1}});
        }
    }
    for (int y = height - 1; y >= 0; --y) {
        for (int x = width - 1; x >= 0; --x) {
            takeNearest(x, y, {{1, 0}, {1, 1}, {0, 1}, {-1, 1}});
        }
    }
}

// After the resample: each mask pixel black or white, whichever is nearer, and the main picture
// black wherever the mask keeps the target, so that its XOR never mixes with what the mask kept.
void AgreeAtEdge(QImage& mask, QImage& main) {
    const Pixels maskPixels(mask);
    const Pixels mainPixels(main);
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            QRgb& pixel = maskPixels.At(x, y);
            if (Clears(pixel)) {
                pixel = kBlack;
            } else {
                pixel = kWhite;
                mainPixels.At(x, y) = kBlack;
            }
        }
    }
}

} // namespace

platform::ImagingError LayPart(platform::CombineBatch& target, double left, double top, double width,
                               double height, const platform::Picture& mask, const platform::Picture& main,
                               double srcLeft, double srcTop) {
    for (const PartLayer& layer : kPartLayers) {
        if (const auto error =
                target.Add(left, top, width, height, layer.Of(mask, main), srcLeft, srcTop, layer.flags)) {
            return error;
        }
    }
    return platform::kImagingOk;
}

platform::ImagingError LayPart(platform::Picture& target, double left, double top, double width,
                               double height, const platform::Picture& mask, const platform::Picture& main,
                               double srcLeft, double srcTop) {
    return platform::LaidAtOnce(target, [&](platform::CombineBatch& batch) {
        return LayPart(batch, left, top, width, height, mask, main, srcLeft, srcTop);
    });
}

platform::ImagingError SizePartLayers(platform::Picture& mask, platform::Picture& main, int width, int height,
                                      platform::Threads threads) {
    const bool paired = !mask.IsNull() && !main.IsNull() && mask.pixels().size() == main.pixels().size();
    platform::Picture sizedMask = mask;
    platform::Picture sizedMain = main;
    if (paired) {
        SpreadPartColours(sizedMask.pixels(), sizedMain.pixels());
    }
    if (const auto error = platform::Size(sizedMask, width, height, platform::kSizeResample, threads)) {
        return error;
    }
    if (const auto error = platform::Size(sizedMain, width, height, platform::kSizeResample, threads)) {
        return error;
    }
    if (paired) {
        AgreeAtEdge(sizedMask.pixels(), sizedMain.pixels());
        sizedMask.NoteColourAdded(kBlack);
        sizedMask.NoteColourAdded(kWhite);
        sizedMain.NoteColourAdded(kBlack);
    }
    mask = std::move(sizedMask);
    main = std::move(sizedMain);
    return platform::kImagingOk;
}

platform::Picture ComposePart(const platform::Picture& main, const platform::Picture& mask) {
    platform::Picture result = mask;
    if (result.IsNull() || main.IsNull()) {
        return result;
    }
    // Both pictures are there, so only a lack of memory can stop this; the mask alone then shows
    // the part's outline, which is all a preview needs.
    static_cast<void>(
        platform::Combine(result, 0, 0, result.Width(), result.Height(), main, 0, 0, kMainLayer.flags));
    return result;
}

} // namespace common
