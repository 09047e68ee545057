// The median filter against the middle value of every neighbourhood, sorted one at a time.
#include "../PictureFixtures.h"
#include "platform/picture/Filters.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <vector>

using namespace platform;
using namespace platform::test;

namespace {

// Each channel of pixel (x, y) from the size x size neighbourhood's values sorted: of an even
// count the upper of the two middle ones, the edges of the picture repeated outwards.
QRgb SortedMiddle(const Picture& picture, int x, int y, int size) {
    const int lo = -(size / 2);
    QRgb result = 0;
    for (int shift : {0, 8, 16}) {
        std::vector<int> values;
        for (int dy = lo; dy < lo + size; ++dy) {
            for (int dx = lo; dx < lo + size; ++dx) {
                const int sx = std::clamp(x + dx, 0, picture.Width() - 1);
                const int sy = std::clamp(y + dy, 0, picture.Height() - 1);
                values.push_back(static_cast<int>((At(picture, sx, sy) >> shift) & 0xFF));
            }
        }
        std::nth_element(values.begin(), values.begin() + size * size / 2, values.end());
        result |= static_cast<QRgb>(values[size * size / 2]) << shift;
    }
    return result;
}

// Wider than the columns the large neighbourhoods take at a time, with noise and flat patches.
Picture Scene() {
    std::mt19937 random(5);
    return Painted(203, 13, [&](int x, int y) {
        return (x / 20 + y / 5) % 3 == 0 ? qRgb(x, 7 * y, 90) : static_cast<QRgb>(random() | 0xFF000000u);
    });
}

// How many pixels of `scene`'s median differ from their sorted neighbourhood's middle.
int WrongPixels(const Picture& scene, int size) {
    Picture filtered = scene;
    EXPECT_EQ(Median(filtered, size), kImagingOk);
    int wrong = 0;
    for (int y = 0; y < scene.Height(); ++y) {
        for (int x = 0; x < scene.Width(); ++x) {
            wrong += At(filtered, x, y) != SortedMiddle(scene, x, y, size);
        }
    }
    return wrong;
}

TEST(MedianTest, EveryPixelIsTheMiddleOfItsSortedNeighbourhood) {
    const Picture scene = Scene();
    for (int size : {2, 3, 4, 5, 6, 7, 8, 9, 12, 25}) {
        SCOPED_TRACE(size);
        EXPECT_EQ(WrongPixels(scene, size), 0);
    }
}

// Rows narrower than one vector of pixels, just over one, and longer than the stretch the 3 x 3
// median sorts at a time; a single row and an odd count of rows.
TEST(MedianTest, NarrowAndLongRowsAreFilteredToTheirEdges) {
    std::mt19937 random(8);
    for (int width : {1, 2, 7, 8, 9, 257, 263}) {
        for (int height : {1, 2, 3}) {
            const Picture scene =
                Painted(width, height, [&](int, int) { return static_cast<QRgb>(random() | 0xFF000000u); });
            for (int size : {2, 3, 5}) {
                SCOPED_TRACE(testing::Message() << width << " x " << height << ", size " << size);
                EXPECT_EQ(WrongPixels(scene, size), 0);
            }
        }
    }
}

} // namespace
