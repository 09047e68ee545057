// The neighbourhood filters and effects against OpenCV. Our filters repeat the edge pixels beyond
// the picture, which is OpenCV's BORDER_REPLICATE, so the whole picture is compared.
//
// No counterpart: the median of an even square (OpenCV's takes odd sizes only; ours takes the
// upper of the two middle values), the noise (our own generator, which no library reproduces) and
// the halftone (our own screen of dots).
#include "ReferenceCases.h"

#include "platform/picture/Combine.h"
#include "platform/picture/Filters.h"

#include <opencv2/imgproc.hpp>

using namespace platform;
using namespace platform::reference;

namespace {

Case AverageCase(int size, int tolerance) {
    return {"average " + std::to_string(size), [size](Picture& p, Threads t) { return Average(p, size, t); },
            [size](const cv::Mat& in) {
                cv::Mat out;
                cv::blur(in, out, {size, size}, {-1, -1}, cv::BORDER_REPLICATE);
                return out;
            },
            tolerance};
}

Case MedianCase(int size) {
    return {"median " + std::to_string(size), [size](Picture& p, Threads t) { return Median(p, size, t); },
            [size](const cv::Mat& in) {
                cv::Mat out;
                cv::medianBlur(in, out, size);
                return out;
            },
            0};
}

// Unsharp masking by `change` / 500 (sharper) or blending towards the 3 x 3 mean by -`change` / 1000.
// With these amounts no exact result ends in a half, where OpenCV would round to even.
Case SharpenCase(int change) {
    const float amount = change > 0 ? change / 500.0f : change / 1000.0f;
    cv::Mat kernel(3, 3, CV_32F, cv::Scalar(-amount / 9));
    kernel.at<float>(1, 1) = 1 + amount * 8 / 9;
    return {"sharpen " + std::to_string(change),
            [change](Picture& p, Threads t) { return Sharpen(p, change, t); },
            [kernel](const cv::Mat& in) {
                cv::Mat out;
                cv::filter2D(in, out, -1, kernel, {-1, -1}, 0, cv::BORDER_REPLICATE);
                return out;
            },
            0};
}

// Middle grey plus depth / 250 times the difference from the neighbour the light comes from. Ours
// cuts the product towards zero where OpenCV rounds it: exact when depth / 250 is whole.
Case EmbossCase(int direction, int depth, int tolerance) {
    static constexpr int kDx[8] = {0, -1, -1, -1, 0, 1, 1, 1}; // up, up-left, left, ... clockwise from up
    static constexpr int kDy[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
    cv::Mat kernel = cv::Mat::zeros(3, 3, CV_32F);
    kernel.at<float>(1 + kDy[direction], 1 + kDx[direction]) = depth / 250.0f;
    kernel.at<float>(1, 1) = -depth / 250.0f;
    return {"emboss " + std::to_string(direction) + " depth " + std::to_string(depth),
            [direction, depth](Picture& p, Threads t) { return Emboss(p, direction, depth, t); },
            [kernel](const cv::Mat& in) {
                cv::Mat out;
                cv::filter2D(in, out, -1, kernel, {-1, -1}, 128, cv::BORDER_REPLICATE);
                return out;
            },
            tolerance};
}

// Each tile of the grid from the top-left corner, the cut tiles at the right and bottom included, in
// its mean colour. A tile of an even number of pixels may have a mean that ends in a half, which
// OpenCV rounds to even and ours up.
Case MosaicCase(int size) {
    return {"mosaic " + std::to_string(size), [size](Picture& p, Threads t) { return Mosaic(p, size, t); },
            [size](const cv::Mat& in) {
                cv::Mat out(in.size(), in.type());
                for (int top = 0; top < in.rows; top += size) {
                    for (int left = 0; left < in.cols; left += size) {
                        const cv::Rect tile(left, top, std::min(size, in.cols - left),
                                            std::min(size, in.rows - top));
                        out(tile).setTo(cv::mean(in(tile)));
                    }
                }
                return out;
            },
            1};
}

std::vector<Case> FilterCases() {
    std::vector<Case> cases = {
        // Even sizes reach one pixel further up and left than down and right, as OpenCV's default
        // anchor does; their even areas may give means that end in a half (OpenCV rounds to even).
        AverageCase(2, 1), AverageCase(3, 0), AverageCase(4, 1),  AverageCase(5, 0), AverageCase(25, 0),
        MedianCase(3),     MedianCase(5),     MedianCase(7),      MedianCase(25),    SharpenCase(300),
        SharpenCase(1000), SharpenCase(-400), SharpenCase(-1000), MosaicCase(2),     MosaicCase(3),
        MosaicCase(8),     MosaicCase(64)};
    for (int direction = 0; direction < 8; ++direction) {
        cases.push_back(EmbossCase(direction, 500, 0));
    }
    cases.push_back(EmbossCase(1, 1000, 0));
    cases.push_back(EmbossCase(5, 300, 1));
    // The edge enhancement: the magnitude of eight times each pixel less its eight neighbours,
    // added to the picture with the sum clamped.
    cases.push_back(
        {"edge enhance",
         [](Picture& p, Threads t) {
             Picture edges = p;
             const ImagingError error = EdgeFilter(edges, kEdgeLaplacian, t);
             return error ? error : Combine(p, 0, 0, edges.Width(), edges.Height(), edges, 0, 0, kCombineAdd);
         },
         [](const cv::Mat& in) {
             cv::Mat laplacian(3, 3, CV_32F, cv::Scalar(-1)), signed16, edges, out;
             laplacian.at<float>(1, 1) = 8;
             cv::filter2D(in, signed16, CV_16S, laplacian, {-1, -1}, 0, cv::BORDER_REPLICATE);
             cv::convertScaleAbs(signed16, edges);
             cv::add(in, edges, out);
             return out;
         },
         0});
    return cases;
}

class FiltersReferenceTest : public ::testing::TestWithParam<Case> {};

} // namespace

TEST_P(FiltersReferenceTest, MatchesOpenCv) {
    CheckOnSamples(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Filters, FiltersReferenceTest, ::testing::ValuesIn(FilterCases()), TestName);
