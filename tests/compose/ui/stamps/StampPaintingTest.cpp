#include "StampFixture.h"

#include "compose/ui/StampPainting.h"
#include "compose/ui/TextStampCommands.h"
#include "platform/ui/CanvasText.h"
#include "printing/ui/PrintPicture.h"
#include "support/ShownStamp.h"

#include <QDir>
#include <QLineEdit>
#include <QPainter>

using namespace compose;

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

using StampPaintingTest = StampFixture;

TEST_F(StampPaintingTest, DrawsOnlyShownStampsInSlotOrder) {
    frame::StampTable stamps{};
    stamps[1] = ShownStamp(QStringLiteral("■"), 0x00FF00, 20, 20); // green, covered by slot 2
    stamps[2] = ShownStamp(QStringLiteral("■"), 0x0000FF, 20, 20); // red
    stamps[3] = ShownStamp(QStringLiteral("■"), 0xFF0000, 150, 100);
    stamps[3].Shown = 0;
    stamps[4] = ShownStamp(QStringLiteral("■"), 0xFF0000, 150, 20);
    stamps[4].Shown = 1; // only exactly -1 counts
    PaintStamps(stamps, Canvas(), false);
    const QImage layer = platform::CanvasTextLayer(Canvas());
    EXPECT_GT(CountNear(layer, Qt::red), 100);
    EXPECT_LT(CountNear(layer, Qt::green), 10);
    EXPECT_EQ(CountNear(layer, Qt::blue), 0);
    // Drawn over the canvas only: the picture is untouched.
    EXPECT_EQ(CountNear(Canvas().Bitmap().pixels(), Qt::red), 0);

    // The next drawing takes away what the last one drew.
    stamps[2].Shown = 0;
    stamps[1].Shown = 0;
    PaintStamps(stamps, Canvas(), false);
    EXPECT_EQ(CountNear(platform::CanvasTextLayer(Canvas()), Qt::red), 0);
}

TEST_F(StampPaintingTest, BurningWritesIntoThePicture) {
    Stamp(1) = ShownStamp(QStringLiteral("■"), 0x0000FF, 20, 20);
    window->Text1->setText(QStringLiteral("■"));
    BurnStampsIntoCanvas(session);
    EXPECT_GT(CountNear(Canvas().Bitmap().pixels(), Qt::red), 100);
    // The next drawing is over the picture again.
    Stamp(1).Color1 = 0xFF0000;
    window->Disp_Character();
    EXPECT_GT(CountNear(platform::CanvasTextLayer(Canvas()), Qt::blue), 100);
}

// Fault mended: the window drew the stamps on a layer of their own and the export and the print
// into the picture, one by one, so where a hollow stamp's thin ring crossed a part's dark line the
// file differed from the window. The window shows, the export writes and the print prints the same
// pixels: a hollow stamp in every ring width over dark lines, with a second stamp across it.
TEST_F(StampPaintingTest, TheWindowShowsTheStampsAsTheExportAndThePrintLayThem) {
    platform::Picture lined = Canvas().Bitmap();
    {
        QPainter painter(&lined.pixels());
        for (int x = 10; x < kCanvasWidth; x += 7) {
            painter.fillRect(x, 0, 1 + x % 3, kCanvasHeight, QColor(30, 20, 10));
        }
        painter.fillRect(0, 40, kCanvasWidth, 2, QColor(30, 20, 10));
    }
    const auto pixels = [](const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); };
    Arrange(session).Documents.PrintSource = 1;
    for (int ring = 0; ring <= 3; ++ring) {
        Canvas().SetBitmap(lined);
        Stamp(1) = ShownStamp(QStringLiteral("似顔絵 Ag"), 0x3070E0, 20, 20);
        Stamp(1).EffectStyle = platform::kTextHollow;
        Stamp(1).EffectValue = static_cast<int16_t>(ring);
        Stamp(1).TextWidth = 200;
        Stamp(2) = ShownStamp(QStringLiteral("顔"), 0x20A040, 40, 25);
        Stamp(2).EffectStyle = platform::kTextHollow;
        window->Text1->setText(Stamp(1).Text);
        window->Disp_Character();
        const QImage shown = pixels(Canvas().grab().toImage());
        EXPECT_TRUE(pixels(printing::PictureToPrint(session).pixels()) == shown) << "print, ring " << ring;
        BurnStampsIntoCanvas(session);
        EXPECT_TRUE(pixels(Canvas().Bitmap().pixels()) == shown) << "export, ring " << ring;
        EXPECT_FALSE(shown == pixels(lined.pixels()));
    }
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
