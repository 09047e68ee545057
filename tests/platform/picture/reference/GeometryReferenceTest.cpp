// The geometry commands of the Edit menu against OpenCV.
//
// No counterpart: a quarter turn that keeps the size of a picture that is not square (the turned
// picture centred with our own rounding of the offset).
#include "ReferenceCases.h"

#include "platform/picture/Mirror.h"
#include "platform/picture/Resample.h"
#include "platform/picture/Rotate.h"

#include <opencv2/imgproc.hpp>

#include <cmath>

using namespace platform;
using namespace platform::reference;

namespace {

constexpr QRgb kWhite = 0xFFFFFF;

Case QuarterCase(int angle, cv::RotateFlags flag) {
    return {"rotate " + std::to_string(angle / 100),
            [angle](Picture& p, Threads t) { return Rotate(p, angle, true, kWhite, t); },
            [flag](const cv::Mat& in) {
                cv::Mat out;
                cv::rotate(in, out, flag);
                return out;
            },
            0};
}

// A turn about the picture's centre, clockwise on the screen, sampled bilinearly, with white where
// no pixel of the picture lies. OpenCV places its samples to a 32nd of a pixel and ours to a 256th:
// between random neighbours 255 apart that alone moves a level by up to 8.
Case FreeTurnCase(int angle, bool grow) {
    return {
        "rotate " + std::to_string(angle) + (grow ? " growing" : " keeping size"),
        [angle, grow](Picture& p, Threads t) { return Rotate(p, angle, grow, kWhite, t); },
        [angle, grow](const cv::Mat& in) {
            const double degrees = angle / 100.0;
            cv::Size size = in.size();
            if (grow) {
                const cv::Rect2f bounds = cv::RotatedRect({0, 0}, in.size(), degrees).boundingRect2f();
                size = {static_cast<int>(std::ceil(bounds.width - 1e-3)),
                        static_cast<int>(std::ceil(bounds.height - 1e-3))};
            }
            // OpenCV's positive angles turn anticlockwise on the screen.
            cv::Mat turn = cv::getRotationMatrix2D({(in.cols - 1) / 2.0f, (in.rows - 1) / 2.0f}, -degrees, 1);
            turn.at<double>(0, 2) += (size.width - in.cols) / 2.0;
            turn.at<double>(1, 2) += (size.height - in.rows) / 2.0;
            cv::Mat out;
            cv::warpAffine(in, out, turn, size, cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar::all(255));
            return out;
        },
        8};
}

// OpenCV's exact nearest takes the left or upper pixel when an output pixel's centre falls on the
// border between two, ours the right or lower one; the sizes here put no centre on a border.
Case NearestSizeCase(int width, int height) {
    return {"size " + std::to_string(width) + "x" + std::to_string(height) + " nearest",
            [width, height](Picture& p, Threads t) { return Size(p, width, height, 0, t); },
            [width, height](const cv::Mat& in) {
                cv::Mat out;
                cv::resize(in, out, {width, height}, 0, 0, cv::INTER_NEAREST_EXACT);
                return out;
            },
            0};
}

// Bilinear along an axis that grows, the average over each output pixel's area along one that
// shrinks, one axis after the other (OpenCV's area average needs both to shrink). The two passes
// round in between, in OpenCV's order, which need not be ours.
Case SmoothSizeCase(int width, int height) {
    return {"size " + std::to_string(width) + "x" + std::to_string(height) + " smooth",
            [width, height](Picture& p, Threads t) { return Size(p, width, height, kSizeResample, t); },
            [width, height](const cv::Mat& in) {
                auto method = [](int from, int to) { return to >= from ? cv::INTER_LINEAR : cv::INTER_AREA; };
                cv::Mat across, out;
                cv::resize(in, across, {width, in.rows}, 0, 0, method(in.cols, width));
                cv::resize(across, out, {width, height}, 0, 0, method(in.rows, height));
                return out;
            },
            1};
}

std::vector<Case> GeometryCases() {
    return {{"flip", [](Picture& p, Threads t) { return Flip(p, t); },
             [](const cv::Mat& in) {
                 cv::Mat out;
                 cv::flip(in, out, 0);
                 return out;
             },
             0},
            {"mirror", [](Picture& p, Threads t) { return Reverse(p, t); },
             [](const cv::Mat& in) {
                 cv::Mat out;
                 cv::flip(in, out, 1);
                 return out;
             },
             0},
            QuarterCase(9000, cv::ROTATE_90_CLOCKWISE),
            QuarterCase(18000, cv::ROTATE_180),
            QuarterCase(27000, cv::ROTATE_90_COUNTERCLOCKWISE),
            QuarterCase(-9000, cv::ROTATE_90_COUNTERCLOCKWISE),
            FreeTurnCase(3000, true),
            FreeTurnCase(-4500, true),
            FreeTurnCase(12000, false),
            FreeTurnCase(1050, false),
            NearestSizeCase(16, 11),
            NearestSizeCase(8, 3),
            NearestSizeCase(40, 2),
            SmoothSizeCase(16, 11),
            SmoothSizeCase(5, 3),
            SmoothSizeCase(3, 14),
            SmoothSizeCase(50, 4)};
}

class GeometryReferenceTest : public ::testing::TestWithParam<Case> {};

} // namespace

TEST_P(GeometryReferenceTest, MatchesOpenCv) {
    CheckOnSamples(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Geometry, GeometryReferenceTest, ::testing::ValuesIn(GeometryCases()), TestName);
