/*
 * Checks the two steps that give a text stamp its box, first each alone and then together.
 * StampBoxSize turns a measured text into a box size, and KeepStampInCanvas moves a box that
 * sticks out. LaidOutStamps runs over a whole table, measuring the one slot named by its last
 * argument and pulling back boxes of shown stamps.
 */
#include "frame/composition/StampLayout.h"
#include "frame/document/StampText.h"
#include "platform/picture/EffectText.h"
#include "support/ShownStamp.h"

#include <gtest/gtest.h>

using frame::StampRecord;

namespace {

constexpr int kCanvasWidth = 300;
constexpr int kCanvasHeight = 200;

// The box is the text width plus depthX plus half an average character, by the text height plus
// depthY plus a tenth of the height.
struct BoxCase {
    double width, height;
    int length, depthX, depthY;
    QSize box;
};

// Ties show the rounding mode: plain rounding up would turn 2.5 into 3 and 16.5 into 17. Length 0
// must skip the division by the character count. Depths count with their sign, so 50 - 4 + 5 gives
// 51.
TEST(StampBoxTest, AddsDepthsAndRoomRoundedHalfToEven) {
    const BoxCase cases[] = {
        {80, 20, 4, 2, 2, {92, 24}}, // 80 + 2 + 80/4/2 by 20 + 2 + 20/10
        {2, 5, 2, 0, 0, {2, 6}},     // 2.5 -> 2 and 5.5 -> 6
        {3, 15, 3, 0, 0, {4, 16}},   // 3.5 -> 4 and 16.5 -> 16
        {0, 16, 0, 3, 0, {3, 18}},   // no characters: no room for overhangs
        {50, 20, 5, -4, -2, {51, 20}},
    };
    for (const BoxCase& c : cases) {
        EXPECT_EQ(frame::StampBoxSize(c.width, c.height, c.length, c.depthX, c.depthY), c.box)
            << c.width << " x " << c.height << " length " << c.length;
    }
}

struct PlaceCase {
    int left, top, width, height;
    int wantLeft, wantTop;
};

// A box wider than the canvas would be pulled to 300 - 301 = -1, so the result is held at 0. A box
// that starts at -5 and ends inside is not moved.
TEST(StampBoxTest, CanvasPullsBoxesBackOnlyAtRightAndBottom) {
    const PlaceCase cases[] = {
        {10, 20, 100, 40, 10, 20},     // inside
        {250, 190, 100, 40, 200, 160}, // past the right and the bottom edge
        {-5, -3, 100, 40, -5, -3},     // left and top stay negative
        {40, 30, 301, 201, 0, 0},      // larger than the canvas
        {200, 160, 100, 40, 200, 160}, // exactly at the edges
    };
    for (const PlaceCase& c : cases) {
        StampRecord stamp;
        stamp.TextLeft = static_cast<int16_t>(c.left);
        stamp.TextTop = static_cast<int16_t>(c.top);
        stamp.TextWidth = static_cast<int16_t>(c.width);
        stamp.TextHeight = static_cast<int16_t>(c.height);
        frame::KeepStampInCanvas(stamp, 300, 200);
        EXPECT_EQ(stamp.TextLeft, c.wantLeft) << c.left;
        EXPECT_EQ(stamp.TextTop, c.wantTop) << c.top;
    }
}

TEST(StampLayoutTest, EditedSlotIsMeasuredOthersKeepTheirBoxes) {
    frame::StampTable stamps{};
    stamps[1] = ShownStamp(QStringLiteral("似顔絵"), 0, 0, 0);
    // An empty font name and size 0 make the layout fill in its defaults, which must happen before
    // the text is measured.
    stamps[1].FontName.clear();
    stamps[1].FontSize = 0;
    stamps[1].DepthX = 2;
    stamps[1].DepthY = 3;
    stamps[2] = ShownStamp(QStringLiteral("ABC"), 0, 10, 10);
    stamps[3] = ShownStamp(QStringLiteral("隠れ"), 0, 10, 10);
    stamps[3].FontName.clear();
    stamps[3].Shown = 0;
    // Copied after the font name is cleared, so the last check also proves that a hidden stamp
    // gets no default font.
    const frame::StampTable hidden = stamps;
    stamps = frame::LaidOutStamps(stamps, kCanvasWidth, kCanvasHeight, 1);
    // The defaults are stored by the layout.
    EXPECT_EQ(stamps[1].FontName, QStringLiteral("ＭＳ Ｐゴシック"));
    EXPECT_EQ(stamps[1].FontSize, 12);
    const QFont font = frame::TakeStampFont(stamps[1]);
    const QSize want =
        frame::StampBoxSize(platform::MeasureTextWidth(font, QStringLiteral("似顔絵")),
                            platform::MeasureTextHeight(font, QStringLiteral("似顔絵")), 3, 2, 3);
    EXPECT_EQ(QSize(stamps[1].TextWidth, stamps[1].TextHeight), want);
    // The wanted size comes from the same measuring functions, so this fixed lower bound catches a
    // measurement that returns nearly nothing.
    EXPECT_GT(want.width(), 48); // three 16-pixel characters and more
    EXPECT_EQ(QSize(stamps[2].TextWidth, stamps[2].TextHeight), QSize(100, 40));
    EXPECT_EQ(stamps[3], hidden[3]) << "a stamp not shown is left as it is";
}

// Slot 0 means that nothing is measured. Stamp 1 ends at 380 by 230 and moves back by 80 and 30.
// Stamp 2 is wider than the canvas and goes to left 0, while its top still fits and stays.
TEST(StampLayoutTest, BoxesArePulledBackWithNoSlotMeasured) {
    frame::StampTable stamps{};
    stamps[1] = ShownStamp(QStringLiteral("A"), 0, 280, 190);
    stamps[2] = ShownStamp(QStringLiteral("B"), 0, 30, 30);
    stamps[2].TextWidth = 400;
    stamps = frame::LaidOutStamps(stamps, kCanvasWidth, kCanvasHeight, 0);
    EXPECT_EQ(QSize(stamps[1].TextWidth, stamps[1].TextHeight), QSize(100, 40));
    EXPECT_EQ(stamps[1].TextLeft, 200);
    EXPECT_EQ(stamps[1].TextTop, 160);
    EXPECT_EQ(stamps[2].TextLeft, 0);
    EXPECT_EQ(stamps[2].TextTop, 30);
}

} // namespace
