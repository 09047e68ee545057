#include "platform/picture/EffectText.h"
#include "platform/ui/CanvasText.h"
#include "platform/ui/ImageControl.h"

#include <QDir>
#include <QPainter>
#include <gtest/gtest.h>
#include <thread>

using namespace platform;

namespace {

constexpr int32_t kRed = 0x0000FF;   // red in the low byte
constexpr int32_t kGreen = 0x00FF00; // green
constexpr int32_t kBlue = 0xFF0000;  // blue in the high byte

QFont DesignFont(double points = 24) {
    return MakeTextFont({QStringLiteral("ＭＳ Ｐゴシック"), points});
}

Picture WhitePicture(int width, int height) {
    Picture picture;
    EXPECT_EQ(picture.CreateBlank(width, height, 24), platform::kImagingOk);
    EXPECT_EQ(picture.Fill(qRgb(255, 255, 255)), platform::kImagingOk);
    return picture;
}

// The text on a transparent layer as large as `size`, as stamps are drawn.
QImage TextLayer(QSize size, const QRect& box, const QString& text, const QFont& font,
                 const TextEffect& effect) {
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter painter(&layer);
    DrawEffectText(painter, box, text, font, effect);
    return layer;
}

// The text into the picture's pixels, laid over them from a layer of its own.
void DrawInto(Picture& picture, const QRect& box, const QString& text, const QFont& font,
              const TextEffect& effect) {
    LayTextLayer(picture, TextLayer(picture.pixels().size(), box, text, font, effect));
}

// Counts the pixels whose colour is near `colour` (antialiased edges left out).
int CountNear(const QImage& image, QColor colour, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) < 40 && std::abs(c.green() - colour.green()) < 40 &&
                std::abs(c.blue() - colour.blue()) < 40) {
                ++count;
            }
        }
    }
    return count;
}

// The smallest rectangle holding every pixel that is not white.
QRect MarkedArea(const QImage& image) {
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                area |= QRect(x, y, 1, 1);
            }
        }
    }
    return area;
}

TEST(EffectTextTest, FontSizesAreInPointsAtNinetySixDotsPerInch) {
    EXPECT_EQ(DesignFont(12).pixelSize(), 16);
    EXPECT_EQ(DesignFont(9).pixelSize(), 12);
    // A crafted size cannot ask for a glyph of absurd size.
    EXPECT_LE(DesignFont(32767).pixelSize(), 960);
    EXPECT_EQ(DesignFont(-4).pixelSize(), 1);
}

TEST(EffectTextTest, MeasuresWhatItDraws) {
    const QFont font = DesignFont();
    const double one = MeasureTextWidth(font, QStringLiteral("似"));
    EXPECT_GT(one, 20);
    EXPECT_NEAR(MeasureTextWidth(font, QStringLiteral("似顔絵帳")), 4 * one, 4);
    EXPECT_EQ(MeasureTextWidth(font, QString()), 0);
    const double height = MeasureTextHeight(font, QStringLiteral("似"));
    EXPECT_GE(height, 32);
    EXPECT_LT(height, 48);

    // The drawn letters fit the measured size.
    Picture picture = WhitePicture(300, 100);
    const QString text = QStringLiteral("似顔絵帳");
    DrawInto(picture, QRect(10, 10, 280, 80), text, font, {kTextPlain});
    const QRect marked = MarkedArea(picture.pixels());
    EXPECT_GE(marked.left(), 10);
    EXPECT_LE(marked.right(), 10 + MeasureTextWidth(font, text) + 1);
    EXPECT_LE(marked.bottom(), 10 + height + 1);
}

struct StyleCase {
    int style;
    std::vector<QColor> shown; // colours the style must show
    std::vector<QColor> absent;
};

class EffectTextStyleTest : public ::testing::TestWithParam<StyleCase> {};

TEST_P(EffectTextStyleTest, DrawsItsColoursInsideTheBoxOnly) {
    const StyleCase& c = GetParam();
    Picture picture = WhitePicture(200, 90);
    const QRect box(20, 15, 150, 60);
    TextEffect effect{c.style, kRed, kGreen, kBlue, 4, 4, 2};
    DrawInto(picture, box, QStringLiteral("顔ＡＢ"), DesignFont(), effect);
    const QImage& pixels = picture.pixels();
    EXPECT_TRUE(box.contains(MarkedArea(pixels))) << "style " << c.style;
    for (const QColor& colour : c.shown) {
        EXPECT_GT(CountNear(pixels, colour, box), 10)
            << "style " << c.style << " colour " << colour.name().toStdString();
    }
    for (const QColor& colour : c.absent) {
        EXPECT_EQ(CountNear(pixels, colour, box), 0)
            << "style " << c.style << " colour " << colour.name().toStdString();
    }
    EXPECT_EQ(picture.Bits(), 24);
}

INSTANTIATE_TEST_SUITE_P(EveryStyle, EffectTextStyleTest,
                         ::testing::Values(StyleCase{kTextPlain, {Qt::red}, {Qt::green, Qt::blue}},
                                           StyleCase{kTextShadow, {Qt::red, Qt::green}, {Qt::blue}},
                                           StyleCase{kTextBlock, {Qt::red, Qt::green}, {Qt::blue}},
                                           StyleCase{kTextRaised, {Qt::red, Qt::green, Qt::blue}, {}},
                                           StyleCase{kTextInset, {Qt::red, Qt::green, Qt::blue}, {}},
                                           StyleCase{kTextOutline, {Qt::red, Qt::green}, {Qt::blue}},
                                           StyleCase{kTextOutlineShadow, {Qt::red, Qt::green, Qt::blue}, {}},
                                           StyleCase{kTextHollow, {Qt::red}, {Qt::green, Qt::blue}},
                                           StyleCase{99, {Qt::red}, {Qt::green, Qt::blue}}),
                         [](const ::testing::TestParamInfo<StyleCase>& info) {
                             return "Style" + std::to_string(info.param.style);
                         });

TEST(EffectTextTest, ShadowFallsAlongTheDepths) {
    // Face and shadow drawn alone: the shadow's marks are those of the face shifted by the depths.
    Picture face = WhitePicture(120, 60);
    Picture shadow = WhitePicture(120, 60);
    const QRect box(0, 0, 120, 60);
    DrawInto(face, box, QStringLiteral("ＡＢ"), DesignFont(), {kTextPlain, 0});
    DrawInto(shadow, box, QStringLiteral("ＡＢ"), DesignFont(), {kTextShadow, kGreen, 0, 0, 6, 3});
    const QRect faceArea = MarkedArea(face.pixels());
    const QRect allArea = MarkedArea(shadow.pixels());
    EXPECT_EQ(allArea.topLeft(), faceArea.topLeft());
    EXPECT_EQ(allArea.bottomRight(), faceArea.bottomRight() + QPoint(6, 3));
}

TEST(EffectTextTest, EffectsReachingUpOrLeftStayInTheBox) {
    Picture picture = WhitePicture(120, 60);
    DrawInto(picture, QRect(10, 10, 100, 45), QStringLiteral("ＡＢ"), DesignFont(),
             {kTextShadow, 0, kGreen, 0, -5, -5});
    const QRect area = MarkedArea(picture.pixels());
    EXPECT_GE(area.left(), 10);
    EXPECT_GE(area.top(), 10);
    EXPECT_LE(area.left(), 12);
}

// Text drawn in a thread of its own meets fonts that nothing has drawn with yet, as in a program
// that has just started.
template <typename Draw> QImage DrawnInFreshThread(Draw draw) {
    QImage drawn;
    std::thread([&] { drawn = draw(); }).join();
    return drawn;
}

// A stamp drawn over the canvas must come out the same whatever the same font drew before: the
// effect dialog's preview on an opaque picture, or nothing at all in a program just started to
// reopen the portrait.
TEST(EffectTextTest, SameTextDrawsTheSamePixelsWhateverWasDrawnBefore) {
    const QString text = QStringLiteral("Pelmora似顔絵");
    const TextEffect effect{kTextOutlineShadow, 0x000000, 0x00FF00, 0x0000FF, 3, 3, 2};
    const QRect box(0, 0, 300, 50);
    const auto overCanvas = [&] {
        QImage layer(box.size(), QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        QPainter painter(&layer);
        DrawEffectText(painter, box, text, DesignFont(28), effect);
        return layer;
    };
    const QImage first = DrawnInFreshThread(overCanvas);
    const QImage afterPreview = DrawnInFreshThread([&] {
        Picture preview = WhitePicture(240, 120);
        {
            QPainter painter(&preview.pixels());
            DrawEffectText(painter, QRect(8, 30, 224, 90), text, DesignFont(28), effect);
        }
        return overCanvas();
    });
    EXPECT_EQ(first, afterPreview);
}

TEST(EffectTextTest, ColoursKeepRedInTheLowByte) {
    EXPECT_EQ(ColorFromRef(kRed), QColor(255, 0, 0));
    EXPECT_EQ(ColorFromRef(kBlue), QColor(0, 0, 255));
    EXPECT_EQ(ColorFromRef(0x00123456), QColor(0x56, 0x34, 0x12));
    EXPECT_EQ(RefFromColor(QColor(0x56, 0x34, 0x12)), 0x00123456);
}

TEST(EffectTextTest, PalettePictureGrowsOnlyForColour) {
    Picture grey = WhitePicture(80, 40);
    grey.SetBits(8);
    grey.SetPalette(GrayPalette());
    DrawInto(grey, QRect(0, 0, 80, 40), QStringLiteral("Ａ"), DesignFont(), {kTextPlain, 0x808080});
    EXPECT_EQ(grey.Bits(), 8);
    DrawInto(grey, QRect(0, 0, 80, 40), QStringLiteral("Ａ"), DesignFont(), {kTextPlain, kRed});
    EXPECT_EQ(grey.Bits(), 24);
}

TEST(CanvasTextTest, TextOverThePictureLeavesItsPixelsAlone) {
    ImageControl control;
    control.resize(200, 100);
    control.SetBitmap(WhitePicture(200, 100));
    const QRect box(5, 5, 150, 50);
    ShowCanvasText(control,
                   TextLayer({200, 100}, box, QStringLiteral("顔"), DesignFont(), {kTextPlain, kRed}));
    EXPECT_FALSE(MarkedArea(control.Bitmap().pixels()).isValid());
    const QImage layer = CanvasTextLayer(control);
    ASSERT_EQ(layer.size(), QSize(200, 100));
    EXPECT_GT(CountNear(layer.convertToFormat(QImage::Format_RGB32), Qt::red, box), 10);
    // The layer is what the screen shows over the picture, pixel for pixel what laying it into
    // the picture gives.
    const QImage shown = control.grab().toImage().convertToFormat(QImage::Format_RGB32);
    Picture laid = control.Bitmap();
    LayTextLayer(laid, layer);
    EXPECT_EQ(shown, laid.pixels());

    ClearCanvasText(control);
    EXPECT_TRUE(CanvasTextLayer(control).isNull());
    EXPECT_EQ(CountNear(control.grab().toImage(), Qt::red, box), 0);
    ShowCanvasText(control, layer);
    ShowCanvasText(control, QImage());
    EXPECT_TRUE(CanvasTextLayer(control).isNull());
}

// Every style on one sheet, for a person to look at.
TEST(EffectTextTest, WritesSheetOfStyles) {
    Picture sheet = WhitePicture(360, 50 * kTextStyleCount);
    for (int style = 0; style < kTextStyleCount; ++style) {
        DrawInto(sheet, QRect(10, 50 * style + 4, 340, 44), QStringLiteral("似顔絵 Pelmora"), DesignFont(22),
                 {style, 0x2060E0, 0x303030, 0xF0C080, 3, 3, 2});
    }
    QDir().mkpath(QStringLiteral(TEXT_ARTIFACTS_DIR));
    EXPECT_TRUE(sheet.pixels().save(QStringLiteral(TEXT_ARTIFACTS_DIR "/text-styles.png")));
}

} // namespace
