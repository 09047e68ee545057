// Every image command of the Color and Edit menus on one 4000 x 3000 photo, next to the same
// operation done with OpenCV in the same process. Prints a Markdown table: our time, OpenCV's, the
// ratio and the OpenCV calls. Each time is the best of several runs.
//
// Both sides start every run from a fresh copy of the photo in the picture layer's recycled
// buffers, copied before the clock starts. Where our command works in place OpenCV works in place
// too; where a command makes a new picture, OpenCV writes into an output of the same kind of memory
// made before the clock starts and kept from run to run, so neither side allocates inside only its
// own timed region. Grey results are OpenCV's own one byte a pixel; ours keep four. A command that
// OpenCV has no call for shows "-" in its column.
//
//   bench_opencv [--threads N] [part of a command's name]
//
// --threads N runs our commands on the calling thread and N - 1 threads of the pool, and OpenCV on
// N threads; without it both use every core the process may run on.
#include "platform/picture/ColorOps.h"
#include "platform/picture/ColorRes.h"
#include "platform/picture/Combine.h"
#include "platform/picture/Filters.h"
#include "platform/picture/Mirror.h"
#include "platform/picture/Palettes.h"
#include "platform/picture/PixelBuffers.h"
#include "platform/picture/Resample.h"
#include "platform/picture/Rotate.h"
#include "platform/picture/RowBands.h"

#include <QThreadPool>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>

using namespace platform;

namespace {

constexpr int kW = 4000, kH = 3000;
constexpr int kMostRuns = 9, kLeastRuns = 3;
constexpr double kEnoughMillis = 3000; // no more runs once this much time is spent on one side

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

// Pixels in the picture layer's own recycled buffers, where pictures loaded from files and the
// results of commands are held, seen by OpenCV as a matrix of any element type.
class Held {
public:
    Held(int rows, int cols, int type)
        : pixels_(NewPixels(static_cast<int>((cols * CV_ELEM_SIZE(type) + 3) / 4), rows)),
          mat_(rows, cols, type, pixels_.bits(), static_cast<size_t>(pixels_.bytesPerLine())) {}

    cv::Mat& mat() { return mat_; }

private:
    QImage pixels_;
    cv::Mat mat_;
};

void CopyRows(const QImage& from, QImage& to) {
    for (int y = 0; y < from.height(); ++y) {
        std::memcpy(to.scanLine(y), from.constScanLine(y), static_cast<size_t>(from.width()) * 4);
    }
}

QImage HeldCopy(const QImage& image) {
    QImage copy = NewPixels(image.width(), image.height());
    CopyRows(image, copy);
    return copy;
}

double Millis(const std::function<void()>& prepare, const std::function<void()>& work) {
    double best = 1e30, spent = 0;
    for (int i = 0; i < kMostRuns && (i < kLeastRuns || spent < kEnoughMillis); ++i) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        work();
        const double took =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        best = std::min(best, took);
        spent += took;
    }
    return best;
}

// A table of 256 entries, each rounded and clamped as our channel tables are.
cv::Mat Table(const std::function<double(int)>& f) {
    cv::Mat table(1, 256, CV_8UC1);
    for (int v = 0; v < 256; ++v) {
        table.at<uint8_t>(v) = cv::saturate_cast<uint8_t>(std::lround(f(v)));
    }
    return table;
}

// A 3 x 3 colour matrix on our red, green, blue as a 4 x 4 one on OpenCV's blue, green, red,
// alpha (alpha kept).
cv::Mat OnBgra(const double rgb[3][3]) {
    cv::Mat m = cv::Mat::eye(4, 4, CV_32F);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            m.at<float>(2 - r, 2 - c) = static_cast<float>(rgb[r][c]);
        }
    }
    return m;
}

// Our hue turn: the HSV hue turned, saturation and value kept; 30 degrees are 21 of the 256
// steps of OpenCV's full hue range.
cv::Mat HueTurnTable(int degrees) {
    cv::Mat table(1, 256, CV_8UC3);
    const int step = static_cast<int>(std::lround(degrees * 256.0 / 360));
    for (int v = 0; v < 256; ++v) {
        table.at<cv::Vec3b>(v) = {static_cast<uint8_t>((v + step) & 0xFF), static_cast<uint8_t>(v),
                                  static_cast<uint8_t>(v)};
    }
    return table;
}

// Our saturation change: each channel's distance from the pixel's luma scaled by `gain`.
cv::Mat SaturationMatrix(double gain) {
    const double luma[3] = {77 / 256.0, 150 / 256.0, 29 / 256.0};
    double m[3][3];
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            m[r][c] = (1 - gain) * luma[c] + (r == c ? gain : 0);
        }
    }
    return OnBgra(m);
}

// The table that maps every channel by the grey histogram, as the histogram commands do.
using HistogramRule = std::function<cv::Mat(const cv::Mat& histogram, double total)>;

cv::Mat Equalise(const cv::Mat& histogram, double total) {
    double below = 0;
    return Table([&](int v) { return (below += histogram.at<float>(v)) * 255 / total; });
}

// The levels below which 7.5 % of the pixels lie at each end, stretched to black and white.
cv::Mat ClipAndStretch(const cv::Mat& histogram, double total) {
    const double clip = total * 0.075;
    int lo = 0, hi = 255;
    for (double below = 0; lo < 255 && (below += histogram.at<float>(lo)) <= clip;) {
        ++lo;
    }
    for (double above = 0; hi > lo && (above += histogram.at<float>(hi)) <= clip;) {
        --hi;
    }
    return Table([&](int v) { return (v - lo) * 255.0 / std::max(1, hi - lo); });
}

// What OpenCV gets: a fresh copy of the photo, written in place or read only, and the outputs made
// beforehand, by the kind of result.
struct CvBuffers {
    cv::Mat in;
    Held grey{kH, kW, CV_8UC1}, mask{kH, kW, CV_8UC1}, out{kH, kW, CV_8UC4}, turned{kW, kH, CV_8UC4},
        edges16{kH, kW, CV_16SC4}, big{kH * 2, kW * 2, CV_8UC4}, half{kH / 2, kW / 2, CV_8UC4},
        tiles{kH / 8, kW / 8, CV_8UC4}, under{kH, kW, CV_8UC4}, hsv{kH, kW, CV_8UC3};
    cv::Mat fresh; // the copy that undo makes, in new memory as ours
};

using OurOp = std::function<ImagingError(Picture&)>;
using CvOp = std::function<void(CvBuffers&)>;

struct Row {
    const char* name;
    OurOp ours;
    const char* calls = nullptr; // the OpenCV calls, none where OpenCV has no such operation
    CvOp theirs = {};
};

void HistogramMap(CvBuffers& b, const HistogramRule& rule) {
    cv::cvtColor(b.in, b.grey.mat(), cv::COLOR_BGRA2GRAY);
    const int bins = 256;
    const float range[] = {0, 256};
    const float* ranges[] = {range};
    cv::Mat histogram;
    cv::calcHist(&b.grey.mat(), 1, nullptr, cv::Mat(), histogram, 1, &bins, ranges);
    cv::LUT(b.in, rule(histogram, static_cast<double>(b.in.total())), b.in);
}

std::vector<Row> Rows(const Picture& photo) {
    const cv::Mat bright = Table([](int v) { return v * 0.5; });
    const cv::Mat contrast = Table([](int v) { return 127.5 + (v - 127.5) * 1000.0 / 700; });
    const cv::Mat gamma = Table([](int v) { return 255.0 * std::pow(v / 255.0, 0.25); });
    const cv::Mat posterize = Table([](int v) { return std::round(v * 3 / 255.0) * 255.0 / 3; });
    cv::Mat maskTable = Table([](int v) { return v; });
    for (int i = 0; i < 31; ++i) {
        cv::LUT(maskTable, Table([](int v) { return 255.0 * std::pow(v / 255.0, 5.0); }), maskTable);
    }
    const cv::Mat hue = HueTurnTable(30), saturation = SaturationMatrix(1.3);
    // Unsharp masking by 0.6 against the 3 x 3 mean, as one kernel.
    cv::Mat sharpen(3, 3, CV_32F, cv::Scalar(-0.6f / 9));
    sharpen.at<float>(1, 1) = 1 + 0.6f * 8 / 9;
    // The relief: 128 plus twice the difference from the neighbour up and to the left.
    cv::Mat emboss = cv::Mat::zeros(3, 3, CV_32F);
    emboss.at<float>(0, 0) = 2;
    emboss.at<float>(1, 1) = -2;
    // Eight times the pixel less its eight neighbours.
    cv::Mat laplacian(3, 3, CV_32F, cv::Scalar(-1));
    laplacian.at<float>(1, 1) = 8;
    const cv::Mat turn = cv::getRotationMatrix2D(cv::Point2f(kW / 2.0f, kH / 2.0f), -30, 1);
    const Picture texture(photo.pixels().copy(0, 0, 640, 480), 24);
    const QImage& t = texture.pixels();
    const cv::Mat small(t.height(), t.width(), CV_8UC4, const_cast<uchar*>(t.constBits()),
                        static_cast<size_t>(t.bytesPerLine()));
    return {
        {"invert", [](Picture& p) { return Invert(p); }, "bitwise_not",
         [](CvBuffers& b) { cv::bitwise_not(b.in, b.in); }},
        {"brightness", [](Picture& p) { return Intensity(p, -500); }, "LUT",
         [bright](CvBuffers& b) { cv::LUT(b.in, bright, b.in); }},
        {"contrast", [](Picture& p) { return Contrast(p, 300); }, "LUT",
         [contrast](CvBuffers& b) { cv::LUT(b.in, contrast, b.in); }},
        {"gamma", [](Picture& p) { return GammaCorrect(p, 400); }, "LUT",
         [gamma](CvBuffers& b) { cv::LUT(b.in, gamma, b.in); }},
        {"posterize", [](Picture& p) { return Posterize(p, 4); }, "LUT",
         [posterize](CvBuffers& b) { cv::LUT(b.in, posterize, b.in); }},
        {"hue", [](Picture& p) { return Hue(p, 30); }, "cvtColor (HSV), LUT, cvtColor",
         [hue](CvBuffers& b) {
             cv::cvtColor(b.in, b.hsv.mat(), cv::COLOR_BGR2HSV_FULL);
             cv::LUT(b.hsv.mat(), hue, b.hsv.mat());
             cv::cvtColor(b.hsv.mat(), b.in, cv::COLOR_HSV2BGR_FULL, 4);
         }},
        {"saturation", [](Picture& p) { return Saturation(p, 300); }, "transform",
         [saturation](CvBuffers& b) { cv::transform(b.in, b.in, saturation); }},
        {"grayscale", [](Picture& p) { return Grayscale(p, 8); }, "cvtColor (1 byte a pixel)",
         [](CvBuffers& b) { cv::cvtColor(b.in, b.grey.mat(), cv::COLOR_BGRA2GRAY); }},
        {"histogram equalise", [](Picture& p) { return HistoEqualize(p); }, "cvtColor, calcHist, LUT",
         [](CvBuffers& b) { HistogramMap(b, Equalise); }},
        {"histogram contrast", [](Picture& p) { return HistoContrast(p, 300); }, "cvtColor, calcHist, LUT",
         [](CvBuffers& b) { HistogramMap(b, ClipAndStretch); }},
        {"stretch intensity", [](Picture& p) { return StretchIntensity(p); }, "cvtColor, minMaxLoc, LUT",
         [](CvBuffers& b) {
             cv::cvtColor(b.in, b.grey.mat(), cv::COLOR_BGRA2GRAY);
             double lo = 0, hi = 0;
             cv::minMaxLoc(b.grey.mat(), &lo, &hi);
             cv::LUT(b.in, Table([&](int v) { return (v - lo) * 255.0 / std::max(1.0, hi - lo); }), b.in);
         }},
        {"intensity detect", [](Picture& p) { return IntensityDetect(p, 60, 200); },
         "cvtColor, inRange, bitwise_not, setTo",
         [](CvBuffers& b) {
             cv::cvtColor(b.in, b.grey.mat(), cv::COLOR_BGRA2GRAY);
             cv::inRange(b.grey.mat(), 60, 200, b.mask.mat());
             cv::bitwise_not(b.mask.mat(), b.mask.mat());
             b.in.setTo(cv::Scalar::all(0), b.mask.mat());
         }},
        {"mask (grey, 31 gammas)", [](Picture& p) { return GrayscaleGammaTimes(p, 20, 31); },
         "cvtColor, LUT (1 byte a pixel)",
         [maskTable](CvBuffers& b) {
             cv::cvtColor(b.in, b.grey.mat(), cv::COLOR_BGRA2GRAY);
             cv::LUT(b.grey.mat(), maskTable, b.grey.mat());
         }},
        {"fill", [](Picture& p) { return p.Fill(qRgb(10, 20, 30)); }, "setTo",
         [](CvBuffers& b) { b.in.setTo(cv::Scalar(30, 20, 10, 255)); }},
        {"halftone", [](Picture& p) { return Halftone(p, kHalftonePrint, 4500); }},
        {"noise", [](Picture& p) { return AddNoise(p, 100, kNoiseAll); }},
        {"mosaic 8", [](Picture& p) { return Mosaic(p, 8); }, "resize (area, then nearest)",
         [](CvBuffers& b) {
             cv::resize(b.in, b.tiles.mat(), b.tiles.mat().size(), 0, 0, cv::INTER_AREA);
             cv::resize(b.tiles.mat(), b.in, b.in.size(), 0, 0, cv::INTER_NEAREST);
         }},
        {"average 3x3", [](Picture& p) { return Average(p, 3); }, "blur",
         [](CvBuffers& b) {
             cv::blur(b.in, b.out.mat(), {3, 3});
         }},
        {"average 25x25", [](Picture& p) { return Average(p, 25); }, "blur",
         [](CvBuffers& b) {
             cv::blur(b.in, b.out.mat(), {25, 25});
         }},
        {"median 3x3", [](Picture& p) { return Median(p, 3); }, "medianBlur",
         [](CvBuffers& b) { cv::medianBlur(b.in, b.out.mat(), 3); }},
        {"median 5x5", [](Picture& p) { return Median(p, 5); }, "medianBlur",
         [](CvBuffers& b) { cv::medianBlur(b.in, b.out.mat(), 5); }},
        {"median 25x25", [](Picture& p) { return Median(p, 25); }, "medianBlur",
         [](CvBuffers& b) { cv::medianBlur(b.in, b.out.mat(), 25); }},
        {"sharpen", [](Picture& p) { return Sharpen(p, 300); }, "filter2D",
         [sharpen](CvBuffers& b) { cv::filter2D(b.in, b.out.mat(), -1, sharpen); }},
        {"emboss", [](Picture& p) { return Emboss(p, 1, 500); }, "filter2D",
         [emboss](CvBuffers& b) {
             cv::filter2D(b.in, b.out.mat(), -1, emboss, {-1, -1}, 128);
         }},
        {"edge enhance",
         [](Picture& p) {
             Picture edges = p;
             const auto error = EdgeFilter(edges, kEdgeLaplacian);
             return error ? error : Combine(p, 0, 0, edges.Width(), edges.Height(), edges, 0, 0, kCombineAdd);
         },
         "filter2D (16 bits), convertScaleAbs, add",
         [laplacian](CvBuffers& b) {
             cv::filter2D(b.in, b.edges16.mat(), CV_16S, laplacian);
             cv::convertScaleAbs(b.edges16.mat(), b.out.mat());
             cv::add(b.in, b.out.mat(), b.in);
         }},
        {"underlay (stretch)", [texture](Picture& p) { return Underlay(p, texture, kUnderlayStretch); },
         "resize (bilinear), multiply",
         [small](CvBuffers& b) {
             cv::resize(small, b.under.mat(), b.in.size(), 0, 0, cv::INTER_LINEAR);
             cv::multiply(b.in, b.under.mat(), b.in, 1.0 / 255);
         }},
        {"colour count",
         [](Picture& p) {
             int n = 0;
             return GetColorCount(p, n);
         }},
        {"256 colours, Floyd-Steinberg",
         [](Picture& p) { return ColorRes(p, 8, kPaletteOptimized, kDitherFloydSteinberg, 256); }},
        {"256 colours, no dither",
         [](Picture& p) { return ColorRes(p, 8, kPaletteFixed, kDitherNone, 256); }},
        {"flip", [](Picture& p) { return Flip(p); }, "flip", [](CvBuffers& b) { cv::flip(b.in, b.in, 0); }},
        {"mirror", [](Picture& p) { return Reverse(p); }, "flip",
         [](CvBuffers& b) { cv::flip(b.in, b.in, 1); }},
        {"rotate 90", [](Picture& p) { return Rotate(p, 9000, true, 0xFFFFFF); }, "rotate",
         [](CvBuffers& b) { cv::rotate(b.in, b.turned.mat(), cv::ROTATE_90_CLOCKWISE); }},
        {"rotate 30", [](Picture& p) { return Rotate(p, 3000, false, 0xFFFFFF); }, "warpAffine (bilinear)",
         [turn](CvBuffers& b) {
             cv::warpAffine(b.in, b.out.mat(), turn, b.in.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT,
                            cv::Scalar::all(255));
         }},
        {"resize x2, bilinear", [](Picture& p) { return Size(p, kW * 2, kH * 2, kSizeResample); },
         "resize (bilinear)",
         [](CvBuffers& b) { cv::resize(b.in, b.big.mat(), b.big.mat().size(), 0, 0, cv::INTER_LINEAR); }},
        {"resize /2, area", [](Picture& p) { return Size(p, kW / 2, kH / 2, kSizeResample); },
         "resize (area)",
         [](CvBuffers& b) { cv::resize(b.in, b.half.mat(), b.half.mat().size(), 0, 0, cv::INTER_AREA); }},
        {"undo copy (new memory)",
         [](Picture& p) {
             p.pixels() = p.pixels().copy();
             return platform::kImagingOk;
         },
         "clone", [](CvBuffers& b) { b.fresh = b.in.clone(); }},
    };
}

std::string Load() {
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

} // namespace

int main(int argc, char** argv) {
    int threads = 0;
    const char* only = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc) {
            threads = std::atoi(argv[++i]);
        } else {
            only = argv[i];
        }
    }
    KeepThreadsForTheRun();
    if (threads > 0) {
        QThreadPool::globalInstance()->setMaxThreadCount(threads);
        cv::setNumThreads(threads);
    }
    const QImage image = Photo();
    const Picture photo(image, 24);
    QImage cvIn = HeldCopy(image);
    CvBuffers buffers;
    buffers.in = cv::Mat(kH, kW, CV_8UC4, cvIn.bits(), static_cast<size_t>(cvIn.bytesPerLine()));
    std::printf("threads: ours %d (the calling thread and Qt's pool), OpenCV %s %d; %d x %d picture; "
                "load %s\n\n",
                Threads::All().count, CV_VERSION, cv::getNumThreads(), kW, kH, Load().c_str());
    std::printf("| command | ours (ms) | OpenCV (ms) | ratio | OpenCV |\n|---|---:|---:|---:|---|\n");
    for (const Row& row : Rows(photo)) {
        if (only && !std::strstr(row.name, only)) {
            continue;
        }
        Picture p;
        ImagingError error;
        const double ours = Millis([&] { p = Picture(HeldCopy(image), 24); }, [&] { error = row.ours(p); });
        if (error) {
            std::printf("| %s | failed with %d | - | - | - |\n", row.name, error.code());
            continue;
        }
        if (!row.theirs) {
            std::printf("| %s | %.1f | - | - | - |\n", row.name, ours);
            continue;
        }
        const double theirs = Millis(
            [&] {
                CopyRows(image, cvIn);
                buffers.fresh.release();
            },
            [&] { row.theirs(buffers); });
        std::printf("| %s | %.1f | %.1f | %.2f | %s |\n", row.name, ours, theirs, ours / theirs, row.calls);
        std::fflush(stdout);
    }
    std::printf("\nload %s\n", Load().c_str());
    return 0;
}
