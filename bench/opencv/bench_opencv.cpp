// Every image command of the Color and Edit menus on one 4000 x 3000 photo, next to the nearest
// OpenCV operation on the same pixels in the same process (OpenCV on all its threads). Prints a
// Markdown table: our time, OpenCV's, and the ratio. Each time is the best of several runs on a
// fresh copy of the photo.
#include "platform/picture/ColorOps.h"
#include "platform/picture/ColorRes.h"
#include "platform/picture/Combine.h"
#include "platform/picture/Filters.h"
#include "platform/picture/Mirror.h"
#include "platform/picture/Palettes.h"
#include "platform/picture/PixelBuffers.h"
#include "platform/picture/Resample.h"
#include "platform/picture/Rotate.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <thread>

using namespace platform;

namespace {

constexpr int kW = 4000, kH = 3000, kRuns = 9;

// Smooth gradients with fine texture, so neither side meets flat areas or a single colour.
QImage Photo() {
    QImage image(kW, kH, QImage::Format_RGB32);
    for (int y = 0; y < kH; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kW; ++x) {
            const int t = (x * 7919 + y * 104729) % 23;
            row[x] = qRgb((x / 16 + t) & 255, (y / 12 + 2 * t) & 255, ((x + y) / 28 + t) & 255);
        }
    }
    return image;
}

// A fresh copy of the photo in memory from the picture layer's own allocator, where pictures loaded
// from BMP and TIFF files and the results of commands are held.
QImage HeldCopy(const QImage& image) {
    QImage copy = NewPixels(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        std::memcpy(copy.scanLine(y), image.constScanLine(y), static_cast<size_t>(image.width()) * 4);
    }
    return copy;
}

double Millis(const std::function<void()>& prepare, const std::function<void()>& work) {
    double best = 1e30;
    for (int i = 0; i < kRuns; ++i) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min(
            best,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

cv::Mat Lut(double (*f)(int)) {
    cv::Mat table(1, 256, CV_8UC1);
    for (int i = 0; i < 256; ++i) {
        table.at<uint8_t>(i) = cv::saturate_cast<uint8_t>(f(i));
    }
    return table;
}

// OpenCV works on 4-channel BGRA pixels, the same bytes as ours.
using CvOp = std::function<void(const cv::Mat& in, cv::Mat& out)>;
using OurOp = std::function<platform::ImagingError(Picture&)>;

struct Row {
    const char* name;
    OurOp ours;
    CvOp theirs; // empty where OpenCV has no such operation
};

cv::Mat Kernel3(std::initializer_list<float> k) {
    return cv::Mat(3, 3, CV_32F, const_cast<float*>(std::data(k))).clone();
}

void LutAll(const cv::Mat& in, cv::Mat& out, const cv::Mat& table) {
    cv::LUT(in, table, out);
}

// Our grey pictures keep four bytes a pixel, so OpenCV's grey goes back into BGRA as well.
void GreyPixels(const cv::Mat& in, cv::Mat& out) {
    cv::Mat grey;
    cv::cvtColor(in, grey, cv::COLOR_BGRA2GRAY);
    cv::cvtColor(grey, out, cv::COLOR_GRAY2BGRA);
}

// The histogram of the picture's grey levels, which the histogram commands map every channel by.
cv::Mat GreyHistogram(const cv::Mat& in) {
    cv::Mat grey, histogram;
    cv::cvtColor(in, grey, cv::COLOR_BGRA2GRAY);
    const int bins = 256;
    const float range[] = {0, 256};
    const float* ranges[] = {range};
    cv::calcHist(&grey, 1, nullptr, cv::Mat(), histogram, 1, &bins, ranges);
    return histogram;
}

std::vector<Row> Rows(const Picture& photo) {
    static const cv::Mat gamma = Lut([](int v) { return 255.0 * std::pow(v / 255.0, 0.25); });
    static const cv::Mat bright = Lut([](int v) { return v * 0.5; });
    const cv::Mat sharpen = Kernel3({-0.2f, -0.2f, -0.2f, -0.2f, 2.6f, -0.2f, -0.2f, -0.2f, -0.2f});
    const cv::Mat emboss = Kernel3({0, -2, 0, 0, 2, 0, 0, 0, 0});
    const cv::Mat hue =
        (cv::Mat_<float>(4, 4) << 0.9f, 0.1f, 0, 0, 0, 0.9f, 0.1f, 0, 0.1f, 0, 0.9f, 0, 0, 0, 0, 1);
    const Picture texture(photo.pixels().copy(0, 0, 640, 480), 24);
    return {
        {"invert", [](Picture& p) { return Invert(p); },
         [](const cv::Mat& i, cv::Mat& o) { cv::bitwise_not(i, o); }},
        {"brightness", [](Picture& p) { return Intensity(p, -500); },
         [](auto& i, auto& o) { LutAll(i, o, bright); }},
        {"contrast", [](Picture& p) { return Contrast(p, 300); },
         [](auto& i, auto& o) { LutAll(i, o, bright); }},
        {"gamma", [](Picture& p) { return GammaCorrect(p, 400); },
         [](auto& i, auto& o) { LutAll(i, o, gamma); }},
        {"posterize", [](Picture& p) { return Posterize(p, 4); },
         [](auto& i, auto& o) { LutAll(i, o, bright); }},
        {"hue", [](Picture& p) { return Hue(p, 30); },
         [](const cv::Mat& i, cv::Mat& o) {
             // the same turn of the HSV hue: 30 degrees are 21 of the 256 steps of the full range
             static const cv::Mat turn = [] {
                 cv::Mat table(1, 256, CV_8UC3);
                 for (int v = 0; v < 256; ++v) {
                     table.at<cv::Vec3b>(v) = {static_cast<uint8_t>((v + 21) & 0xFF), static_cast<uint8_t>(v),
                                               static_cast<uint8_t>(v)};
                 }
                 return table;
             }();
             cv::Mat hsv;
             cv::cvtColor(i, hsv, cv::COLOR_BGR2HSV_FULL);
             cv::LUT(hsv, turn, hsv);
             cv::cvtColor(hsv, o, cv::COLOR_HSV2BGR_FULL, 4);
         }},
        {"saturation", [](Picture& p) { return Saturation(p, 300); },
         [hue](auto& i, auto& o) { cv::transform(i, o, hue); }},
        {"grayscale", [](Picture& p) { return Grayscale(p, 8); }, [](auto& i, auto& o) { GreyPixels(i, o); }},
        {"histogram equalise", [](Picture& p) { return HistoEqualize(p); },
         [](const cv::Mat& i, cv::Mat& o) {
             const cv::Mat histogram = GreyHistogram(i);
             cv::Mat table(1, 256, CV_8UC1);
             const double total = static_cast<double>(i.total());
             double below = 0;
             for (int v = 0; v < 256; ++v) {
                 below += histogram.at<float>(v);
                 table.at<uint8_t>(v) = cv::saturate_cast<uint8_t>(below * 255 / total);
             }
             cv::LUT(i, table, o);
         }},
        {"histogram contrast", [](Picture& p) { return HistoContrast(p, 300); },
         [](const cv::Mat& i, cv::Mat& o) {
             const cv::Mat histogram = GreyHistogram(i);
             // The levels below which 7.5 % of the pixels lie at each end, stretched to black and white.
             const double clip = static_cast<double>(i.total()) * 0.075;
             int lo = 0, hi = 255;
             for (double below = 0; lo < 255 && (below += histogram.at<float>(lo)) <= clip;) {
                 ++lo;
             }
             for (double above = 0; hi > lo && (above += histogram.at<float>(hi)) <= clip;) {
                 --hi;
             }
             cv::Mat table(1, 256, CV_8UC1);
             for (int v = 0; v < 256; ++v) {
                 table.at<uint8_t>(v) = cv::saturate_cast<uint8_t>((v - lo) * 255.0 / std::max(1, hi - lo));
             }
             cv::LUT(i, table, o);
         }},
        {"stretch intensity", [](Picture& p) { return StretchIntensity(p); },
         [](const cv::Mat& i, cv::Mat& o) { cv::normalize(i, o, 0, 255, cv::NORM_MINMAX); }},
        {"intensity detect", [](Picture& p) { return IntensityDetect(p, 60, 200); },
         [](const cv::Mat& i, cv::Mat& o) {
             cv::Mat grey, mask;
             cv::cvtColor(i, grey, cv::COLOR_BGRA2GRAY);
             cv::inRange(grey, 60, 200, mask);
             o = cv::Mat::zeros(i.size(), i.type());
             i.copyTo(o, mask);
         }},
        {"mask (grey, 31 gammas)", [](Picture& p) { return GrayscaleGammaTimes(p, 20, 31); },
         [](const cv::Mat& i, cv::Mat& o) {
             cv::Mat grey;
             cv::cvtColor(i, grey, cv::COLOR_BGRA2GRAY);
             cv::LUT(grey, gamma, grey);
             cv::cvtColor(grey, o, cv::COLOR_GRAY2BGRA);
         }},
        {"fill", [](Picture& p) { return p.Fill(qRgb(10, 20, 30)); },
         [](const cv::Mat& i, cv::Mat& o) {
             o.create(i.size(), i.type());
             o.setTo(cv::Scalar(30, 20, 10, 255));
         }},
        {"halftone", [](Picture& p) { return Halftone(p, kHalftonePrint, 4500); },
         [](const cv::Mat& i, cv::Mat& o) {
             cv::Mat grey;
             cv::cvtColor(i, grey, cv::COLOR_BGRA2GRAY);
             cv::adaptiveThreshold(grey, o, 255, cv::ADAPTIVE_THRESH_MEAN_C, cv::THRESH_BINARY, 7, 0);
         }},
        {"noise", [](Picture& p) { return AddNoise(p, 100, kNoiseAll); },
         [](const cv::Mat& i, cv::Mat& o) {
             cv::Mat noise(i.size(), CV_8UC4);
             cv::randu(noise, 0, 25);
             cv::add(i, noise, o);
         }},
        {"mosaic 8", [](Picture& p) { return Mosaic(p, 8); },
         [](const cv::Mat& i, cv::Mat& o) {
             cv::Mat small;
             cv::resize(i, small, cv::Size(kW / 8, kH / 8), 0, 0, cv::INTER_AREA);
             cv::resize(small, o, i.size(), 0, 0, cv::INTER_NEAREST);
         }},
        {"average 3x3", [](Picture& p) { return Average(p, 3); },
         [](auto& i, auto& o) {
             cv::blur(i, o, {3, 3});
         }},
        {"average 25x25", [](Picture& p) { return Average(p, 25); },
         [](auto& i, auto& o) {
             cv::blur(i, o, {25, 25});
         }},
        {"median 3x3", [](Picture& p) { return Median(p, 3); },
         [](auto& i, auto& o) { cv::medianBlur(i, o, 3); }},
        {"median 5x5", [](Picture& p) { return Median(p, 5); },
         [](auto& i, auto& o) { cv::medianBlur(i, o, 5); }},
        {"median 25x25", [](Picture& p) { return Median(p, 25); },
         [](const cv::Mat& i, cv::Mat& o) {
             // OpenCV's large median takes three channels only.
             cv::Mat bgr;
             cv::cvtColor(i, bgr, cv::COLOR_BGRA2BGR);
             cv::medianBlur(bgr, o, 25);
         }},
        {"sharpen", [](Picture& p) { return Sharpen(p, 300); },
         [sharpen](auto& i, auto& o) { cv::filter2D(i, o, -1, sharpen); }},
        {"emboss", [](Picture& p) { return Emboss(p, 1, 500); },
         [emboss](auto& i, auto& o) { cv::filter2D(i, o, -1, emboss); }},
        {"edge enhance",
         [](Picture& p) {
             Picture edges = p;
             const auto error = EdgeFilter(edges, kEdgeLaplacian);
             return error ? error : Combine(p, 0, 0, edges.Width(), edges.Height(), edges, 0, 0, kCombineAdd);
         },
         [](const cv::Mat& i, cv::Mat& o) {
             cv::Mat edges;
             cv::Laplacian(i, edges, -1);
             cv::add(i, edges, o);
         }},
        {"underlay (stretch)", [texture](Picture& p) { return Underlay(p, texture, kUnderlayStretch); },
         [texture](const cv::Mat& i, cv::Mat& o) {
             const QImage& t = texture.pixels();
             const cv::Mat small(t.height(), t.width(), CV_8UC4, const_cast<uchar*>(t.constBits()),
                                 static_cast<size_t>(t.bytesPerLine()));
             cv::Mat big;
             cv::resize(small, big, i.size(), 0, 0, cv::INTER_LINEAR);
             cv::multiply(i, big, o, 1.0 / 255);
         }},
        {"colour count",
         [](Picture& p) {
             int n = 0;
             return GetColorCount(p, n);
         },
         {}},
        {"256 colours, Floyd-Steinberg",
         [](Picture& p) { return ColorRes(p, 8, kPaletteOptimized, kDitherFloydSteinberg, 256); },
         {}},
        {"256 colours, no dither",
         [](Picture& p) { return ColorRes(p, 8, kPaletteFixed, kDitherNone, 256); },
         {}},
        {"flip", [](Picture& p) { return Flip(p); }, [](auto& i, auto& o) { cv::flip(i, o, 0); }},
        {"mirror", [](Picture& p) { return Reverse(p); }, [](auto& i, auto& o) { cv::flip(i, o, 1); }},
        {"rotate 90", [](Picture& p) { return Rotate(p, 9000, true, 0xFFFFFF); },
         [](auto& i, auto& o) { cv::rotate(i, o, cv::ROTATE_90_CLOCKWISE); }},
        {"rotate 30", [](Picture& p) { return Rotate(p, 3000, false, 0xFFFFFF); },
         [](const cv::Mat& i, cv::Mat& o) {
             const cv::Mat m = cv::getRotationMatrix2D(cv::Point2f(kW / 2.0f, kH / 2.0f), -30, 1);
             cv::warpAffine(i, o, m, i.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar::all(255));
         }},
        {"resize x2, bilinear", [](Picture& p) { return Size(p, kW * 2, kH * 2, kSizeResample); },
         [](auto& i, auto& o) {
             cv::resize(i, o, {kW * 2, kH * 2}, 0, 0, cv::INTER_LINEAR);
         }},
        {"resize /2, area", [](Picture& p) { return Size(p, kW / 2, kH / 2, kSizeResample); },
         [](auto& i, auto& o) {
             cv::resize(i, o, {kW / 2, kH / 2}, 0, 0, cv::INTER_AREA);
         }},
        {"undo copy",
         [](Picture& p) {
             p.pixels() = p.pixels().copy();
             return platform::kImagingOk;
         },
         [](const cv::Mat& i, cv::Mat& o) { o = i.clone(); }},
    };
}

} // namespace

int main(int argc, char** argv) {
    const QImage image = Photo();
    const Picture photo(image, 24);
    const cv::Mat source(kH, kW, CV_8UC4, const_cast<uchar*>(image.constBits()),
                         static_cast<size_t>(image.bytesPerLine()));
    const char* only = argc > 1 ? argv[1] : nullptr;
    std::printf("%u cores, OpenCV %s on %d threads, %d x %d picture\n\n", std::thread::hardware_concurrency(),
                CV_VERSION, cv::getNumThreads(), kW, kH);
    std::printf("| command | ours (ms) | OpenCV (ms) | ratio |\n|---|---:|---:|---:|\n");
    for (const Row& row : Rows(photo)) {
        if (only && !std::strstr(row.name, only)) {
            continue;
        }
        Picture p;
        platform::ImagingError error;
        const double ours = Millis([&] { p = Picture(HeldCopy(image), 24); }, [&] { error = row.ours(p); });
        if (error) {
            std::printf("| %s | failed with %d | - | - |\n", row.name, error.code());
            continue;
        }
        if (!row.theirs) {
            std::printf("| %s | %.1f | - | - |\n", row.name, ours);
            continue;
        }
        cv::Mat out;
        const double theirs = Millis([] {}, [&] { row.theirs(source, out); }); // reuses its output
        std::printf("| %s | %.1f | %.1f | %.2f |\n", row.name, ours, theirs, ours / theirs);
        std::fflush(stdout);
    }
    return 0;
}
