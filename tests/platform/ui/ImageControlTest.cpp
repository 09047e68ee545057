/*
 * Drives an ImageControl widget without showing a window and checks its picture, rectangles,
 * region, float, rubber band and mouse signals. The control keeps one scale mode that decides the
 * unit of the numbers going in and out, so several tests set a value in one mode and read it back
 * in the other, at 15 twips to a pixel. Signals are counted or collected by lambdas connected
 * before the action. Mouse events are sent straight to the widget, so their effects are there as
 * soon as the send returns.
 */
#include "platform/ui/ImageControl.h"
#include "platform/picture/PictureFixtures.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace platform;
using namespace platform::test;

namespace {

struct MouseReport {
    int button, shift;
    double x, y;
};

// Qt's buttons() on a release no longer holds the button that was let go, so the held set is empty
// there and holds the button for a press or double click. sendEvent delivers at once, with no
// event loop needed.
void SendMouse(QWidget& w, QEvent::Type type, QPointF at, Qt::MouseButton button,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, w.mapToGlobal(at), button, held, modifiers);
    QApplication::sendEvent(&w, &event);
}

} // namespace

// Change is counted by step: the assignment makes 1, the first clear makes 2, the second clear
// finds no picture and adds nothing, and the blank bitmap makes 3.
TEST(ImageControlTest, AssigningCopiesAndRaisesChangeClearingFrees) {
    ImageControl control;
    int changes = 0;
    QObject::connect(&control, &ImageControl::Change, [&] { ++changes; });
    Picture picture = Solid(30, 20, 0x123456);
    control.SetBitmap(picture);
    EXPECT_TRUE(control.HasBitmap());
    EXPECT_EQ(control.BitmapWidth(), 30);
    EXPECT_EQ(control.BitmapHeight(), 20);
    EXPECT_EQ(control.BitmapBits(), 24);
    picture.pixels().fill(0);
    EXPECT_EQ(At(control.Bitmap(), 0, 0), 0x123456u) << "the control holds its own copy";
    control.ClearBitmap();
    control.ClearBitmap();
    EXPECT_FALSE(control.HasBitmap());
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(control.CreateBlankBitmap(4, 4, 24), platform::kImagingOk);
    EXPECT_EQ(changes, 3);
}

TEST(ImageControlTest, RectanglesFollowTheScaleModeAndANewSizeResetsThem) {
    ImageControl control;
    control.resize(200, 100);
    control.SetBitmap(Solid(40, 30, 0xFF0000));
    EXPECT_EQ(control.DisplayWidth(), 40);
    EXPECT_EQ(control.SourceHeight(), 30);
    EXPECT_EQ(control.ScaleWidth(), 200);

    // The same sizes are now told in twips: 200 pixels wide is 200 * 15 = 3000, 100 high is 1500,
    // and the 40 pixel display width is 600.
    control.SetScaleMode(ImageControl::kScaleTwips);
    EXPECT_EQ(control.ScaleWidth(), 3000);
    EXPECT_EQ(control.ScaleHeight(), 1500);
    EXPECT_EQ(control.DisplayWidth(), 600);
    // Set in twips and read in pixels: 150 / 15 = 10, 300 / 15 = 20, 1500 / 15 = 100, 750 / 15 =
    // 50. The mode changes the unit told, not the rectangle.
    control.SetDisplayRect(150, 300, 1500, 750);
    control.SetScaleMode(ImageControl::kScalePixels);
    EXPECT_EQ(control.DisplayLeft(), 10);
    EXPECT_EQ(control.DisplayTop(), 20);
    EXPECT_EQ(control.DisplayWidth(), 100);
    EXPECT_EQ(control.DisplayHeight(), 50);
    EXPECT_EQ(control.SourceWidth(), 40) << "source rectangles stay in picture pixels";

    // The display rectangle was at 10, 20 and 100 wide; a new picture size puts it back to the
    // origin at the picture's own 80 pixels.
    ASSERT_EQ(control.Size(80, 60, 1), platform::kImagingOk);
    EXPECT_EQ(control.DisplayLeft(), 0);
    EXPECT_EQ(control.DisplayWidth(), 80);
    ASSERT_EQ(control.Intensity(-100), platform::kImagingOk);
    EXPECT_EQ(control.DisplayWidth(), 80);
}

TEST(ImageControlTest, PaintsTheSourceRectangleIntoTheDisplayRectangle) {
    ImageControl control;
    control.resize(60, 40);
    control.SetBitmap(Painted(20, 10, [](int x, int) { return x < 10 ? 0x0000FF : 0x00FF00; }));
    control.SetSourceRect(10, 0, 10, 10); // the green half
    // The 10 by 10 source is stretched to 20 by 20 and covers pixels 5 to 24 both ways. So 15, 15
    // shows green, while 2, 2 and 30, 15 lie outside and show the palette's base colour.
    control.SetDisplayRect(5, 5, 20, 20);
    control.SetDisplayClipRect(5, 5, 20, 20);
    const QImage shot = control.grab().toImage();
    EXPECT_EQ(shot.pixel(15, 15) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(shot.pixel(2, 2) & 0xFFFFFF, control.palette().color(QPalette::Base).rgb() & 0xFFFFFF);
    EXPECT_EQ(shot.pixel(30, 15) & 0xFFFFFF, control.palette().color(QPalette::Base).rgb() & 0xFFFFFF);
}

TEST(ImageControlTest, RegionFloatAndRubberBandKeepTheirUnits) {
    ImageControl control;
    control.resize(100, 100);
    control.SetBitmap(Solid(100, 100, 0xFFFFFF));
    // The last two arguments are width and height, not the far corner: the height reads back as
    // 40, where a bottom edge of 40 would give 20.
    control.MakeRectRgn(10, 20, 30, 40);
    EXPECT_TRUE(control.HasRgn());
    EXPECT_TRUE(control.IsPointInRgn(11, 21));
    EXPECT_FALSE(control.IsPointInRgn(9, 21));
    EXPECT_EQ(control.RgnHeight(), 40);
    control.ClearRgn();
    EXPECT_FALSE(control.HasRgn());
    EXPECT_FALSE(control.IsPointInRgn(11, 21));

    control.SetScaleMode(ImageControl::kScaleTwips);
    control.SetFloatBitmap(Solid(5, 5, 0));
    // In twips the float spans 150 to 450 both ways, so x = 200 is inside and x = 100 is left of
    // it. In pixels that is 10 and a width of 20.
    control.SetFloatRect(150, 150, 300, 300);
    EXPECT_TRUE(control.IsPointInFloat(200, 200));
    EXPECT_FALSE(control.IsPointInFloat(100, 200));
    control.SetScaleMode(ImageControl::kScalePixels);
    EXPECT_EQ(control.FloatLeft(), 10);
    EXPECT_EQ(control.FloatWidth(), 20);
    control.ClearFloatBitmap();
    EXPECT_FALSE(control.IsPointInFloat(15, 15));

    // The other direction: set in pixels, read in twips, 3 * 15 = 45 and 6 * 15 = 90.
    control.SetRubRect(3, 4, 5, 6);
    control.SetScaleMode(ImageControl::kScaleTwips);
    EXPECT_EQ(control.RubLeft(), 45);
    EXPECT_EQ(control.RubHeight(), 90);
}

// The control stays in its default pixel mode, yet the positions come in twips: the press at 10,
// 20 is told as 150, 300 and the release at x = 11 as 165.
TEST(ImageControlTest, MouseEventsReportTwipsButtonsAndShift) {
    ImageControl control;
    control.resize(100, 100);
    std::vector<MouseReport> downs, ups;
    QObject::connect(&control, &ImageControl::MouseDown, [&](int b, int s, double x, double y) {
        downs.push_back({b, s, x, y});
    });
    QObject::connect(&control, &ImageControl::MouseUp, [&](int b, int s, double x, double y) {
        ups.push_back({b, s, x, y});
    });
    SendMouse(control, QEvent::MouseButtonPress, {10, 20}, Qt::RightButton, Qt::ShiftModifier);
    SendMouse(control, QEvent::MouseButtonRelease, {11, 21}, Qt::RightButton);
    ASSERT_EQ(downs.size(), 1);
    EXPECT_EQ(downs[0].button, ImageControl::kRightButton);
    EXPECT_EQ(downs[0].shift, ImageControl::kShiftKey);
    EXPECT_EQ(downs[0].x, 150);
    EXPECT_EQ(downs[0].y, 300);
    ASSERT_EQ(ups.size(), 1);
    EXPECT_EQ(ups[0].x, 165) << "twips while the control's scale is pixels";
    EXPECT_EQ(ups[0].shift, 0);
}

TEST(ImageControlTest, DoubleClickFollowsExactlyOneClick) {
    ImageControl control;
    control.resize(50, 50);
    QStringList order;
    QObject::connect(&control, &ImageControl::Click, [&] { order << "Click"; });
    QObject::connect(&control, &ImageControl::DblClick, [&] { order << "DblClick"; });
    // Qt delivers a double click as press, release, double click, release. The last release must
    // not raise a second Click.
    SendMouse(control, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton);
    SendMouse(control, QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton);
    SendMouse(control, QEvent::MouseButtonDblClick, {5, 5}, Qt::LeftButton);
    SendMouse(control, QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton);
    EXPECT_EQ(order, QStringList({"Click", "DblClick"}));
    SendMouse(control, QEvent::MouseButtonPress, {5, 5}, Qt::RightButton);
    SendMouse(control, QEvent::MouseButtonRelease, {5, 5}, Qt::RightButton);
    EXPECT_EQ(order.size(), 2) << "only the left button clicks";
}
