/*
 * Checks the application-wide mouse pointer shape, then the rounding and unit conversion helpers.
 * The pointer tests act on state shared by the whole process, Qt's override cursor, so each ends
 * with the default pointer restored.
 */
#include "platform/system/MousePointer.h"
#include "platform/system/Rounding.h"
#include "platform/system/Twips.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

using namespace platform;

TEST(MousePointerTest, HourglassDoesNotNest) {
    SetScreenPointer(PointerShape::Hourglass);
    // Qt keeps override cursors on a stack, so if this second call pushed another one, the single
    // Default below would leave it showing.
    SetScreenPointer(PointerShape::Hourglass);
    EXPECT_EQ(ScreenPointer(), PointerShape::Hourglass);
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    SetScreenPointer(PointerShape::Default);
    EXPECT_EQ(ScreenPointer(), PointerShape::Default);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(MousePointerTest, HourglassScopesNestAndTheOutermostEndsAnyHourglass) {
    {
        const HourglassPointer outer;
        {
            const HourglassPointer inner;
            EXPECT_EQ(ScreenPointer(), PointerShape::Hourglass);
        }
        EXPECT_EQ(ScreenPointer(), PointerShape::Hourglass) << "the outer scope still holds it";
        {
            const HourglassPointer inner;
            ShowNormalCursor(); // work that ends the hourglass early
            EXPECT_EQ(ScreenPointer(), PointerShape::Default);
        }
        // No inner scope is alive here and this call has no scope of its own, yet the outer
        // destructor still has to clear the hourglass.
        ShowBusyCursor();
    }
    EXPECT_EQ(ScreenPointer(), PointerShape::Default) << "the outermost scope ends even a set hourglass";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    {
        const HourglassPointer again;
        EXPECT_EQ(ScreenPointer(), PointerShape::Hourglass) << "the count is back at none";
    }
    EXPECT_EQ(ScreenPointer(), PointerShape::Default);
}

TEST(RoundingTest, HalvesGoToEvenAndNarrowingSaturates) {
    const std::pair<double, long long> cases[] = {{0.5, 0},   {1.5, 2},    {2.5, 2}, {-0.5, 0},
                                                  {-1.5, -2}, {2.4999, 2}, {2.6, 3}, {-2.6, -3}};
    for (auto [in, out] : cases) {
        EXPECT_EQ(RoundHalfEven(in), out) << in;
    }
    EXPECT_EQ(ToInt16(40000), 32767);
    EXPECT_EQ(ToInt16(-40000), -32768);
    // A pixel is 15 twips here: 20 * 15 = 300, and 22.5 / 15 = 1.5 below.
    EXPECT_EQ(PixelsToTwips(20), 300);
    EXPECT_EQ(TwipsToPixels(300), 20);
    EXPECT_EQ(TwipsToPixels(22.5), 2); // 1.5 px rounds to even
}
