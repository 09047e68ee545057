#include "platform/picture/EffectText.h"

#include "platform/system/Rounding.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace platform {

namespace {

// The canvas has 96 pixels to the inch, a point is 1/72 inch.
constexpr double kPixelsPerPoint = 96.0 / 72.0;
// Bounds a stored font size to what the text dialog offers.
constexpr double kLargestPointSize = 720;

// One pass of the effect: the letters filled, or their outline stroked, in one colour at
// an offset from the face.
struct Layer {
    QPoint offset;
    int32_t colour = 0;
    int ringWidth = 0; // 0: filled letters; else the width of the stroked outline
};

std::vector<Layer> LayersOf(const TextEffect& effect) {
    const int dx = effect.depthX;
    const int dy = effect.depthY;
    const int ring = std::max(1, effect.param);
    const Layer face{{0, 0}, effect.colorA};
    switch (effect.style) {
    case kTextShadow:
        return {{{dx, dy}, effect.colorB}, face};
    case kTextBlock: {
        std::vector<Layer> layers;
        const int steps = std::max(std::abs(dx), std::abs(dy));
        for (int step = steps; step >= 1; --step) {
            layers.push_back({{dx * step / steps, dy * step / steps}, effect.colorB});
        }
        layers.push_back(face);
        return layers;
    }
    case kTextRaised:
        return {{{dx, dy}, effect.colorC}, {{0, 0}, effect.colorB}, {{dx / 2, dy / 2}, effect.colorA}};
    case kTextInset:
        return {{{dx, dy}, effect.colorB}, {{0, 0}, effect.colorC}, {{dx / 2, dy / 2}, effect.colorA}};
    case kTextOutline:
        return {{{0, 0}, effect.colorB, 2 * ring}, face};
    case kTextOutlineShadow:
        return {{{dx, dy}, effect.colorC, 2 * ring},
                {{dx, dy}, effect.colorC},
                {{0, 0}, effect.colorB, 2 * ring},
                face};
    case kTextHollow:
        return {{{0, 0}, effect.colorA, ring}};
    default:
        return {face};
    }
}

// The letters' outlines at each of `origins`. They are made on a thread of the pool, never on the
// thread the windows draw on: Qt keeps one FreeType face per font file and thread, shared by every
// size and weight drawn from that file, and drawing letters as glyph images leaves in that face the
// sub-pixel offset of the last glyph drawn, which reading an outline does not reset. Outlines read on
// the windows' thread therefore moved by up to 1/64 pixel with whatever text of the same font file a
// window had drawn last (the text-stamp window's box, say), enough to change the edge pixels of a
// ring. The pool's threads draw no glyph images, so their outlines are the same in every session.
std::vector<QPainterPath> LetterOutlines(const QFont& font, const QString& text,
                                         const std::vector<QPointF>& origins) {
    std::vector<QPainterPath> outlines(origins.size());
    const auto make = [&] {
        for (size_t i = 0; i < origins.size(); ++i) {
            outlines[i].addText(origins[i], font, text);
        }
    };
    const QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread()) {
        make();
        return outlines;
    }
    QSemaphore made;
    QThreadPool::globalInstance()->start([&] {
        make();
        made.release();
    });
    made.acquire();
    return outlines;
}

// Grey text laid over a grey picture leaves it grey.
bool AllGray(const QImage& layer) {
    const QImage pixels = layer.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        if (!std::all_of(row, row + pixels.width(), [](QRgb pixel) { return IsGrayRgb(pixel); })) {
            return false;
        }
    }
    return true;
}

} // namespace

QColor ColorFromRef(int32_t ref) {
    const auto bits = static_cast<uint32_t>(ref);
    return QColor(bits & 0xFF, (bits >> 8) & 0xFF, (bits >> 16) & 0xFF);
}

int32_t RefFromColor(const QColor& colour) {
    return static_cast<int32_t>(static_cast<uint32_t>(colour.red()) |
                                static_cast<uint32_t>(colour.green()) << 8 |
                                static_cast<uint32_t>(colour.blue()) << 16);
}

QFont MakeTextFont(const TextFontChoice& choice) {
    QFont font(choice.name);
    const double points = std::clamp(choice.pointSize, 1.0, kLargestPointSize);
    font.setPixelSize(static_cast<int>(std::max(1LL, RoundHalfEven(points * kPixelsPerPoint))));
    font.setBold(choice.bold);
    font.setItalic(choice.italic);
    font.setUnderline(choice.underline);
    font.setStrikeOut(choice.strikethrough);
    return font;
}

double MeasureTextWidth(const QFont& font, const QString& text) {
    return QFontMetricsF(font).horizontalAdvance(text);
}

double MeasureTextHeight(const QFont& font, const QString&) {
    return QFontMetricsF(font).height();
}

void DrawEffectText(QPainter& painter, const QRect& box, const QString& text, const QFont& font,
                    const TextEffect& effect) {
    if (text.isEmpty() || box.isEmpty()) {
        return;
    }
    const std::vector<Layer> layers = LayersOf(effect);
    // Every layer is shifted so that the whole effect starts at the box's top left.
    int margin = 0;
    QPoint least(0, 0);
    for (const Layer& layer : layers) {
        margin = std::max(margin, (layer.ringWidth + 1) / 2);
        least.setX(std::min(least.x(), layer.offset.x()));
        least.setY(std::min(least.y(), layer.offset.y()));
    }
    const QPointF baseline =
        QPointF(box.topLeft() - least + QPoint(margin, margin)) + QPointF(0, QFontMetricsF(font).ascent());
    // Letters go down as outlines, never through the font's shared glyph images: those keep
    // whatever an earlier drawing with the font (the dialog's preview, say) rasterised, so the
    // same stamp would come out a little different in a session that drew nothing before.
    std::vector<QPointF> origins;
    origins.reserve(layers.size());
    for (const Layer& layer : layers) {
        origins.push_back(baseline + QPointF(layer.offset));
    }
    const std::vector<QPainterPath> outlines = LetterOutlines(font, text, origins);
    painter.save();
    painter.setClipRect(box);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    for (size_t i = 0; i < layers.size(); ++i) {
        const Layer& layer = layers[i];
        const QColor colour = ColorFromRef(layer.colour);
        const QPainterPath& outline = outlines[i];
        if (layer.ringWidth == 0) {
            painter.fillPath(outline, colour);
        } else {
            painter.strokePath(outline,
                               QPen(colour, layer.ringWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        }
    }
    painter.restore();
}

void LayTextLayer(Picture& picture, const QImage& layer) {
    if (picture.IsNull() || layer.isNull()) {
        return;
    }
    {
        QPainter painter(&picture.pixels());
        painter.drawImage(0, 0, layer);
    }
    picture.KeepDepthHonest(AllGray(layer));
}

} // namespace platform
