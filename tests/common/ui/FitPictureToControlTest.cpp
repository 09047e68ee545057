/*
 * Checks how a picture is fitted into a control: as large as its proportions allow and centred
 * along the direction with space left. Real controls are sized and given blank pictures, then
 * their display rectangle is read back.
 */
#include "common/ui/FitPictureToControl.h"
#include "platform/ui/ImageControl.h"

#include <gtest/gtest.h>

namespace {

TEST(FitPictureToControlTest, KeepsTheAspectRatioAndCentres) {
    struct Case {
        int controlW, controlH, pictureW, pictureH;
        double left, top, width, height;
    };
    // For the second row the full width of 100 gives a height of 50, and (200 - 50) / 2 leaves 75
    // above.
    const Case cases[] = {
        {200, 100, 100, 100, 50, 0, 100, 100}, // taller than the control allows: full height
        {100, 200, 100, 50, 0, 75, 100, 50},   // wider: full width
        {200, 100, 400, 200, 0, 0, 200, 100},  // exactly the control's shape: full height, left 0
        {0, 0, 10, 10, 0, 0, 0, 0},            // an empty control: an empty rectangle
    };
    for (const Case& c : cases) {
        platform::ImageControl control;
        control.resize(c.controlW, c.controlH);
        platform::Picture picture;
        ASSERT_EQ(picture.CreateBlank(c.pictureW, c.pictureH, 24), platform::kImagingOk);
        control.SetBitmap(picture);
        common::FitPictureToControl(control);
        EXPECT_DOUBLE_EQ(control.DisplayLeft(), c.left);
        EXPECT_DOUBLE_EQ(control.DisplayTop(), c.top);
        EXPECT_DOUBLE_EQ(control.DisplayWidth(), c.width);
        EXPECT_DOUBLE_EQ(control.DisplayHeight(), c.height);
    }
}

TEST(FitPictureToControlTest, EmptyControlIsLeftAlone) {
    platform::ImageControl control;
    control.resize(50, 50);
    // This rectangle is set beforehand so that a change would show: without a picture its width
    // must still be 3.
    control.SetDisplayRect(1, 2, 3, 4);
    common::FitPictureToControl(control);
    EXPECT_DOUBLE_EQ(control.DisplayWidth(), 3);
}

} // namespace
