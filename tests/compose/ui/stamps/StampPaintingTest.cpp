#include "StampFixture.h"

#include "compose/ui/StampPainting.h"
#include "frame/document/StampText.h"
#include "platform/ui/CanvasText.h"

#include <QDir>
#include <QLineEdit>

using namespace compose;
using frame::StampRecord;

namespace {

// Counts the pixels of `image` near `colour`.
int CountNear(const QImage& image, QColor colour) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            const QColor c = rgb.pixelColor(x, y);
            if (qAlpha(image.pixel(x, y)) > 200 && std::abs(c.red() - colour.red()) < 40 &&
                std::abs(c.green() - colour.green()) < 40 && std::abs(c.blue() - colour.blue()) < 40) {
                ++count;
            }
        }
    }
    return count;
}

StampRecord ShownStamp(const QString& text, int32_t colour, int left, int top) {
    StampRecord stamp;
    stamp.Text = text;
    stamp.FontSize = 24;
    stamp.Color1 = colour;
    stamp.TextLeft = static_cast<int16_t>(left);
    stamp.TextTop = static_cast<int16_t>(top);
    stamp.TextWidth = 100;
    stamp.TextHeight = 40;
    stamp.Shown = -1;
    return stamp;
}

struct BoxCase {
    double width, height;
    int length, depthX, depthY;
    QSize box;
};

TEST(StampBoxTest, AddsDepthsAndRoomRoundedHalfToEven) {
    const BoxCase cases[] = {
        {80, 20, 4, 2, 2, {92, 24}}, // 80 + 2 + 80/4/2 by 20 + 2 + 20/10
        {2, 5, 2, 0, 0, {2, 6}},     // 2.5 -> 2 and 5.5 -> 6
        {3, 15, 3, 0, 0, {4, 16}},   // 3.5 -> 4 and 16.5 -> 16
        {0, 16, 0, 3, 0, {3, 18}},   // no characters: no room for overhangs
        {50, 20, 5, -4, -2, {51, 20}},
    };
    for (const BoxCase& c : cases) {
        EXPECT_EQ(StampBoxSize(c.width, c.height, c.length, c.depthX, c.depthY), c.box)
            << c.width << " x " << c.height << " length " << c.length;
    }
}

struct PlaceCase {
    int left, top, width, height;
    int wantLeft, wantTop;
};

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
        KeepStampInCanvas(stamp, 300, 200);
        EXPECT_EQ(stamp.TextLeft, c.wantLeft) << c.left;
        EXPECT_EQ(stamp.TextTop, c.wantTop) << c.top;
    }
}

using StampPaintingTest = StampFixture;

TEST_F(StampPaintingTest, DrawsOnlyShownStampsInSlotOrder) {
    frame::StampTable stamps{};
    stamps[1] = ShownStamp(QStringLiteral("■"), 0x00FF00, 20, 20); // green, covered by slot 2
    stamps[2] = ShownStamp(QStringLiteral("■"), 0x0000FF, 20, 20); // red
    stamps[3] = ShownStamp(QStringLiteral("■"), 0xFF0000, 150, 100);
    stamps[3].Shown = 0;
    stamps[4] = ShownStamp(QStringLiteral("■"), 0xFF0000, 150, 20);
    stamps[4].Shown = 1; // only exactly -1 counts
    stamps = DrawStamps(stamps, Canvas(), {kCanvasWidth, kCanvasHeight, 0, QString(), false});
    const QImage layer = platform::CanvasTextLayer(Canvas());
    EXPECT_GT(CountNear(layer, Qt::red), 100);
    EXPECT_LT(CountNear(layer, Qt::green), 10);
    EXPECT_EQ(CountNear(layer, Qt::blue), 0);
    // Drawn over the canvas only: the picture is untouched.
    EXPECT_EQ(CountNear(Canvas().Bitmap().pixels(), Qt::red), 0);

    // The next drawing takes away what the last one drew.
    stamps[2].Shown = 0;
    stamps[1].Shown = 0;
    stamps = DrawStamps(stamps, Canvas(), {kCanvasWidth, kCanvasHeight, 0, QString(), false});
    EXPECT_EQ(CountNear(platform::CanvasTextLayer(Canvas()), Qt::red), 0);
}

TEST_F(StampPaintingTest, CurrentSlotIsMeasuredOthersKeepTheirBoxes) {
    frame::StampTable stamps{};
    stamps[1] = ShownStamp(QStringLiteral("似顔絵"), 0, 0, 0);
    stamps[1].FontName.clear();
    stamps[1].FontSize = 0;
    stamps[1].DepthX = 2;
    stamps[1].DepthY = 3;
    stamps[2] = ShownStamp(QStringLiteral("ABC"), 0, 10, 10);
    stamps = DrawStamps(stamps, Canvas(), {kCanvasWidth, kCanvasHeight, 1, QStringLiteral("似顔絵"), false});
    // The defaults are stored by the drawing.
    EXPECT_EQ(stamps[1].FontName, QStringLiteral("ＭＳ Ｐゴシック"));
    EXPECT_EQ(stamps[1].FontSize, 12);
    const QFont font = frame::TakeStampFont(stamps[1]);
    const QSize want = StampBoxSize(platform::MeasureTextWidth(font, QStringLiteral("似顔絵")),
                                    platform::MeasureTextHeight(font, QStringLiteral("似顔絵")), 3, 2, 3);
    EXPECT_EQ(QSize(stamps[1].TextWidth, stamps[1].TextHeight), want);
    EXPECT_GT(want.width(), 48); // three 16-pixel characters and more
    EXPECT_EQ(QSize(stamps[2].TextWidth, stamps[2].TextHeight), QSize(100, 40));
}

TEST_F(StampPaintingTest, BoxesArePulledBackAndStored) {
    frame::StampTable stamps{};
    stamps[1] = ShownStamp(QStringLiteral("A"), 0, 280, 190);
    stamps[2] = ShownStamp(QStringLiteral("B"), 0, 30, 30);
    stamps[2].TextWidth = 400;
    stamps = DrawStamps(stamps, Canvas(), {kCanvasWidth, kCanvasHeight, 0, QString(), false});
    EXPECT_EQ(stamps[1].TextLeft, 200);
    EXPECT_EQ(stamps[1].TextTop, 160);
    EXPECT_EQ(stamps[2].TextLeft, 0);
    EXPECT_EQ(stamps[2].TextTop, 30);
}

TEST_F(StampPaintingTest, BurningWritesIntoThePicture) {
    Stamp(1) = ShownStamp(QStringLiteral("■"), 0x0000FF, 20, 20);
    window->Text1->setText(QStringLiteral("■"));
    BurnStampsIntoCanvas(session);
    EXPECT_GT(CountNear(Canvas().Bitmap().pixels(), Qt::red), 100);
    EXPECT_EQ(window->BurnStamps, 0);
    // The next drawing is over the picture again.
    Stamp(1).Color1 = 0xFF0000;
    window->Disp_Character();
    EXPECT_GT(CountNear(platform::CanvasTextLayer(Canvas()), Qt::blue), 100);
}

// The canvas with stamps in several styles, for a person to look at.
TEST_F(StampPaintingTest, WritesCanvasWithStamps) {
    const int styles[] = {platform::kTextShadow, platform::kTextOutline, platform::kTextRaised};
    for (int slot = 1; slot <= 3; ++slot) {
        Stamp(slot) = ShownStamp(QStringLiteral("似顔絵 %1").arg(slot), 0x3070E0, 20, 60 * slot - 50);
        Stamp(slot).EffectStyle = static_cast<int16_t>(styles[slot - 1]);
        Stamp(slot).Color2 = 0x404040;
        Stamp(slot).Color3 = 0xF0E0C0;
        Stamp(slot).DepthX = 3;
        Stamp(slot).DepthY = 3;
        Stamp(slot).TextWidth = 200;
        Stamp(slot).TextHeight = 50;
    }
    window->Text1->setText(Stamp(1).Text);
    window->Disp_Character();
    QDir().mkpath(QStringLiteral(STAMP_ARTIFACTS_DIR));
    EXPECT_TRUE(Canvas().grab().save(QStringLiteral(STAMP_ARTIFACTS_DIR "/canvas-stamps.png")));
}

} // namespace
