// The colour commands against OpenCV. Ours round exact halves away from zero and OpenCV to even, so
// a level map may differ by one.
//
// No counterpart: the posterize steps, the histogram contrast (our own clipping rule), the
// histogram equalisation and the intensity range (both measured on our own luma, which OpenCV's
// weights miss by one now and then, moving whole histogram bins or range ends).
#include "ReferenceCases.h"

#include "platform/picture/ColorOps.h"
#include "platform/picture/Filters.h"

#include <opencv2/imgproc.hpp>

#include <cmath>

using namespace platform;
using namespace platform::reference;

namespace {

cv::Mat Scaled(const cv::Mat& in, double alpha, double beta) {
    cv::Mat out;
    in.convertTo(out, CV_8U, alpha, beta);
    return out;
}

Case BrightnessCase(int change) {
    const double k = change / 1000.0;
    return {"brightness " + std::to_string(change),
            [change](Picture& p, Threads t) { return Intensity(p, change, t); },
            [k](const cv::Mat& in) { return k < 0 ? Scaled(in, 1 + k, 0) : Scaled(in, 1 - k, 255 * k); }, 1};
}

// The gain for a change is ours: lowering scales towards grey, raising steepens the levels to
// 1000 / (1000 - change) times their distance from the middle.
Case ContrastCase(int change, double gain) {
    return {"contrast " + std::to_string(change),
            [change](Picture& p, Threads t) { return Contrast(p, change, t); },
            [gain](const cv::Mat& in) { return Scaled(in, gain, 127.5 * (1 - gain)); }, 1};
}

Case GammaCase(int gamma) {
    return {"gamma " + std::to_string(gamma),
            [gamma](Picture& p, Threads t) { return GammaCorrect(p, gamma, t); },
            [gamma](const cv::Mat& in) {
                cv::Mat unit;
                in.convertTo(unit, CV_32F, 1 / 255.0);
                cv::pow(unit, 100.0 / gamma, unit);
                return Scaled(unit, 255, 0);
            },
            1};
}

// The hue of HSV turned in single precision, saturation and value kept.
Case HueCase(int degrees) {
    return {"hue " + std::to_string(degrees), [degrees](Picture& p, Threads t) { return Hue(p, degrees, t); },
            [degrees](const cv::Mat& in) {
                cv::Mat unit, hsv;
                in.convertTo(unit, CV_32F, 1 / 255.0);
                cv::cvtColor(unit, hsv, cv::COLOR_BGR2HSV);
                hsv.forEach<cv::Vec3f>([degrees](cv::Vec3f& p, const int*) {
                    p[0] = static_cast<float>(std::fmod(p[0] + degrees + 720.0, 360.0));
                });
                cv::cvtColor(hsv, unit, cv::COLOR_HSV2BGR);
                return Scaled(unit, 255, 0);
            },
            1};
}

// Every channel's distance from the pixel's grey scaled by 1 + change / 1000. OpenCV's grey weighs
// the channels a little differently, and ours cuts the scaled distance down where OpenCV rounds it;
// on these samples the two never come out more than one level apart.
Case SaturationCase(int change) {
    const double gain = 1 + change / 1000.0;
    return {"saturation " + std::to_string(change),
            [change](Picture& p, Threads t) { return Saturation(p, change, t); },
            [gain](const cv::Mat& in) {
                cv::Mat grey, greys, out;
                cv::cvtColor(in, grey, cv::COLOR_BGR2GRAY);
                cv::cvtColor(grey, greys, cv::COLOR_GRAY2BGR);
                cv::addWeighted(in, gain, greys, 1 - gain, 0, out);
                return out;
            },
            1};
}

std::vector<Case> ColorCases() {
    return {{"invert", [](Picture& p, Threads t) { return Invert(p, t); },
             [](const cv::Mat& in) {
                 cv::Mat out;
                 cv::bitwise_not(in, out);
                 return out;
             },
             0},
            // Ours weighs red, green and blue by 77, 150 and 29 in 256ths; OpenCV by 0.299, 0.587, 0.114.
            {"grayscale", [](Picture& p, Threads t) { return Grayscale(p, 8, t); },
             [](const cv::Mat& in) {
                 cv::Mat out;
                 cv::cvtColor(in, out, cv::COLOR_BGR2GRAY);
                 return out;
             },
             1},
            // The smallest level of any channel to black and the largest to white, one map for all three.
            {"stretch intensity", [](Picture& p, Threads t) { return StretchIntensity(p, t); },
             [](const cv::Mat& in) {
                 cv::Mat out;
                 cv::normalize(in, out, 0, 255, cv::NORM_MINMAX);
                 return out;
             },
             1},
            BrightnessCase(-1000),
            BrightnessCase(-500),
            BrightnessCase(-130),
            BrightnessCase(400),
            BrightnessCase(1000),
            ContrastCase(-1000, 0),
            ContrastCase(-400, 0.6),
            ContrastCase(300, 1000.0 / 700),
            ContrastCase(900, 10),
            GammaCase(50),
            GammaCase(220),
            HueCase(30),
            HueCase(120),
            HueCase(-90),
            HueCase(200),
            SaturationCase(-1000),
            SaturationCase(-500),
            SaturationCase(300),
            SaturationCase(1000)};
}

class ColorReferenceTest : public ::testing::TestWithParam<Case> {};

} // namespace

TEST_P(ColorReferenceTest, MatchesOpenCv) {
    CheckOnSamples(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Colors, ColorReferenceTest, ::testing::ValuesIn(ColorCases()), TestName);
