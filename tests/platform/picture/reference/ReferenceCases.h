#pragma once

// Our picture commands side by side with the same operation done by OpenCV, pixel by pixel, on a
// few small pictures whose edges and corners make up much of their area: the border rule of a
// neighbourhood filter shows on every one of them.

#include "platform/picture/ImagingError.h"
#include "platform/picture/Picture.h"
#include "platform/picture/RowBands.h"

#include <QImage>
#include <gtest/gtest.h>
#include <opencv2/core.hpp>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace platform::reference {

struct Case {
    std::string name;
    std::function<ImagingError(Picture&, Threads)> ours;
    // OpenCV's result for the picture as blue, green, red (one channel where the result is grey).
    std::function<cv::Mat(const cv::Mat& bgr)> theirs;
    int tolerance; // the largest difference allowed in any channel of any pixel
};

struct Sample {
    const char* name;
    QImage image;
};

// Random levels in lo..hi from a fixed seed.
inline QImage RandomPicture(int width, int height, int lo, int hi, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> level(lo, hi);
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int r = level(random), g = level(random), b = level(random);
            image.setPixel(x, y, qRgb(r, g, b));
        }
    }
    return image;
}

// Random on the left; on the right hard diagonal stripes of two saturated colours crossed by a
// white column and a black row, so that results clamp at both ends of the scale.
inline QImage RandomAndEdges(int width, int height) {
    QImage image = RandomPicture(width, height, 0, 255, 17);
    for (int y = 0; y < height; ++y) {
        for (int x = width / 2; x < width; ++x) {
            QRgb c = (x + y) / 3 % 2 ? qRgb(255, 0, 255) : qRgb(0, 200, 40);
            if (x == width / 2 + 3) {
                c = qRgb(255, 255, 255);
            } else if (y == height / 2) {
                c = qRgb(0, 0, 0);
            }
            image.setPixel(x, y, c);
        }
    }
    return image;
}

// Some samples keep away from black and white, so that stretching and clamping have work to do.
inline std::vector<Sample> Samples() {
    return {{"7x5 random", RandomPicture(7, 5, 30, 220, 5)},
            {"33x17 random and edges", RandomAndEdges(33, 17)},
            {"1x9 random", RandomPicture(1, 9, 60, 180, 9)},
            {"12x1 random", RandomPicture(12, 1, 0, 255, 12)}};
}

// The picture's pixels as blue, green, red, the byte order of OpenCV's colour pictures.
inline cv::Mat Bgr(const QImage& image) {
    cv::Mat bgr(image.height(), image.width(), CV_8UC3);
    for (int y = 0; y < image.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            bgr.at<cv::Vec3b>(y, x) = {static_cast<uchar>(qBlue(in[x])), static_cast<uchar>(qGreen(in[x])),
                                       static_cast<uchar>(qRed(in[x]))};
        }
    }
    return bgr;
}

// Every channel of `ours` against OpenCV's within `tolerance`; the failure names the first pixels
// that lie further apart.
inline ::testing::AssertionResult SameWithin(const QImage& ours, const cv::Mat& theirs, int tolerance) {
    if (ours.width() != theirs.cols || ours.height() != theirs.rows) {
        return ::testing::AssertionFailure() << "ours is " << ours.width() << "x" << ours.height()
                                             << ", OpenCV's " << theirs.cols << "x" << theirs.rows;
    }
    const cv::Mat bgr = Bgr(ours);
    int apart = 0, most = 0;
    std::string where;
    for (int y = 0; y < bgr.rows; ++y) {
        for (int x = 0; x < bgr.cols; ++x) {
            for (int ch = 0; ch < 3; ++ch) {
                const int mine = bgr.at<cv::Vec3b>(y, x)[ch];
                const int other =
                    theirs.channels() == 1 ? theirs.at<uchar>(y, x) : theirs.at<cv::Vec3b>(y, x)[ch];
                most = std::max(most, std::abs(mine - other));
                if (std::abs(mine - other) > tolerance && ++apart <= 5) {
                    where += " (" + std::to_string(x) + "," + std::to_string(y) + ") " + "bgr"[ch] + " " +
                             std::to_string(mine) + " vs " + std::to_string(other) + ";";
                }
            }
        }
    }
    if (apart > 0) {
        return ::testing::AssertionFailure() << apart << " channel values differ by more than " << tolerance
                                             << " (most " << most << "):" << where;
    }
    return ::testing::AssertionSuccess();
}

// Runs the case on every sample, once in one band of rows and once in bands of a row or two on
// several threads, so that every seam between bands lies in a small picture too.
inline void CheckOnSamples(const Case& c) {
    const struct {
        const char* name;
        Threads threads;
    } splits[] = {{"one band", Threads{1}}, {"bands of a row or two", Threads{4, 1}}};
    for (const auto& split : splits) {
        for (const Sample& sample : Samples()) {
            SCOPED_TRACE(std::string(sample.name) + ", " + split.name);
            Picture picture(sample.image, 24);
            ASSERT_EQ(c.ours(picture, split.threads), kImagingOk);
            EXPECT_TRUE(SameWithin(picture.pixels(), c.theirs(Bgr(sample.image)), c.tolerance));
        }
    }
}

// Failures name the case, not its bytes.
inline void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// A test name from a case's name: letters and digits only.
inline std::string TestName(const ::testing::TestParamInfo<Case>& info) {
    std::string name;
    for (const char ch : info.param.name) {
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    }
    return name;
}

} // namespace platform::reference
