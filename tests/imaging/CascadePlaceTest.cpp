#include "imaging/CascadePlace.h"

#include <gtest/gtest.h>

using namespace imaging;

// Image windows cascade from the composition window's place, leaving that place to the
// composition window.
TEST(CascadePlaceTest, ImageWindowsCascadeBesideThePortrait) {
    struct Case {
        int openImageWindows;
        TwipsPlace expected;
    };
    const TwipsPlace origin{45, 1620};
    for (const Case& c : {Case{1, {245, 2020}}, Case{2, {445, 2420}}, Case{5, {1045, 3620}}}) {
        const TwipsPlace place = ImageWindowPlace(origin, c.openImageWindows);
        EXPECT_EQ(place.left, c.expected.left) << c.openImageWindows;
        EXPECT_EQ(place.top, c.expected.top) << c.openImageWindows;
    }
}
