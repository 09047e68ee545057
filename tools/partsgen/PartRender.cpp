/*
 * Draws vector shapes into pairs of pictures, colours and mask, and derives boxes and smaller
 * copies from them. Two painting passes over the same shapes fill a pair, then a per-pixel step
 * lets the mask decide which colours survive. The measuring and shrinking code relies on that
 * result: a mask pixel that is not white belongs to the shape. The close-up renders at canvas size
 * just to measure, then draws the shapes afresh at the new scale.
 */
#include "PartRender.h"

#include "platform/system/Rounding.h"

#include <QPainter>
#include <algorithm>

namespace partsgen {

namespace {

// Both carry a full top byte, as Format_RGB32 stores it, so pixels can be compared as whole 32-bit
// words.
constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kBlack = 0xff000000;

QImage Filled(QSize size, QRgb colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Fills go in solid black whatever their brush, so a translucent or gradient area still counts
// fully as shape. The painter ends with the function, before the caller reads the pixels.
void PaintMask(QImage& mask, const Drawing& drawing, const QTransform& toPicture) {
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setTransform(toPicture);
    for (const Shape& shape : drawing) {
        if (shape.fill.style() != Qt::NoBrush) {
            painter.fillPath(shape.path, Qt::black);
        }
        if (shape.outline.style() != Qt::NoPen) {
            // Only the colour changes; width, dashes, caps and joins stay, so the mask covers the
            // same line as the colours.
            QPen pen = shape.outline;
            pen.setColor(Qt::black);
            painter.strokePath(shape.path, pen);
        }
    }
}

// Each area is laid down once unsmoothed, covering exactly its mask pixels in full colour, and
// once smoothed over that: edges inside the part blend softly, while the pixels at the mask's
// rim keep their colour instead of fading towards the black around them.
void PaintColours(QImage& main, const Drawing& drawing, const QTransform& toPicture) {
    QPainter painter(&main);
    painter.setTransform(toPicture);
    for (const Shape& shape : drawing) {
        for (const bool smooth : {false, true}) {
            painter.setRenderHint(QPainter::Antialiasing, smooth);
            if (shape.fill.style() != Qt::NoBrush) {
                painter.fillPath(shape.path, shape.fill);
            }
        }
        // Comes after both fill passes, so the half of the line lying inside the path covers the
        // fill.
        for (const bool smooth : {false, true}) {
            painter.setRenderHint(QPainter::Antialiasing, smooth);
            if (shape.outline.style() != Qt::NoPen) {
                painter.strokePath(shape.path, shape.outline);
            }
        }
    }
}

} // namespace

PartPictures Render(const Drawing& drawing, QSize size, const QTransform& toPicture) {
    PartPictures pictures{Filled(size, kBlack), Filled(size, kWhite)};
    PaintMask(pictures.mask, drawing, toPicture);
    PaintColours(pictures.main, drawing, toPicture);
    for (int y = 0; y < size.height(); ++y) {
        QRgb* mask = reinterpret_cast<QRgb*>(pictures.mask.scanLine(y));
        QRgb* main = reinterpret_cast<QRgb*>(pictures.main.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // Smoothed edges spill faint colour past the rim; a white mask pixel wipes it out.
            if (mask[x] == kWhite) {
                main[x] = kBlack;
            } else {
                mask[x] = kBlack; // hair-thin pens leave grey even unsmoothed
            }
        }
    }
    return pictures;
}

QRect MaskExtent(const QImage& mask, int margin) {
    // The start values are inverted, so the first shape pixel sets all four, and `right` still at
    // -1 means that none was found.
    int left = mask.width();
    int right = -1;
    int top = mask.height();
    int bottom = -1;
    for (int y = 0; y < mask.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < mask.width(); ++x) {
            if (line[x] != kWhite) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return {};
    }
    // Both corners are inclusive: columns 10 to 20 with margin 3 give 7 to 23, a width of 17.
    return QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(-margin, -margin, margin, margin) &
           mask.rect();
}

PartPictures ReduceToThird(const PartPictures& full) {
    // A 575 x 395 canvas becomes 192 x 132, so the last column and row stand for two source lines
    // instead of three, and the inner loops must stop at the picture's edge.
    const int width = static_cast<int>(platform::RoundHalfEven(full.main.width() / 3.0));
    const int height = static_cast<int>(platform::RoundHalfEven(full.main.height() / 3.0));
    PartPictures third{Filled(QSize(width, height), kBlack), Filled(QSize(width, height), kWhite)};
    for (int ty = 0; ty < height; ++ty) {
        for (int tx = 0; tx < width; ++tx) {
            int inside = 0;
            int red = 0;
            int green = 0;
            int blue = 0;
            for (int y = 3 * ty; y < std::min(3 * ty + 3, full.mask.height()); ++y) {
                for (int x = 3 * tx; x < std::min(3 * tx + 3, full.mask.width()); ++x) {
                    if (full.mask.pixel(x, y) != kWhite) {
                        const QRgb colour = full.main.pixel(x, y);
                        ++inside;
                        red += qRed(colour);
                        green += qGreen(colour);
                        blue += qBlue(colour);
                    }
                }
            }
            // The limit of three also keeps the divisor off zero. Only shape pixels were summed,
            // so the black around the part does not darken its rim.
            if (inside >= 3) {
                third.mask.setPixel(tx, ty, kBlack);
                third.main.setPixel(tx, ty, qRgb(red / inside, green / inside, blue / inside));
            }
        }
    }
    return third;
}

// Position and size are rounded separately: x 7 with width 17 gives x 2 with width 6.
QRect ThirdOfBox(const QRect& box, QSize picture) {
    const auto third = [](int value) { return static_cast<int>(platform::RoundHalfEven(value / 3.0)); };
    QRect result(third(box.x()), third(box.y()), third(box.width()), third(box.height()));
    return result & QRect(QPoint(0, 0), picture);
}

// `box` is written without a check, so it must point to a rectangle.
PartPictures RenderCloseUp(const PartDesign& design, int side, QRect* box) {
    Drawing whole = design.drawing;
    Append(whole, design.companion);
    const QRect focus = MaskExtent(Render(whole, design.canvas).mask, 2);
    const QRect own = MaskExtent(Render(design.drawing, design.canvas).mask, 3);
    const qreal fill = side * 0.92;
    // With side 100 the room is 92: a focus of 46 x 20 offers 2, 4.6 and the cap of 2.5, so the
    // scale is 2.
    const qreal scale = std::min({fill / focus.width(), fill / focus.height(), 2.5});
    const QPointF centre = QRectF(focus).center();
    QTransform toPicture;
    // QTransform applies the last call first: the focus centre moves to the origin, is scaled
    // there, then lands in the middle of the thumbnail.
    toPicture.translate(side / 2.0, side / 2.0);
    toPicture.scale(scale, scale);
    toPicture.translate(-centre.x(), -centre.y());
    *box = toPicture.mapRect(QRectF(own)).toAlignedRect() & QRect(0, 0, side, side);
    return Render(whole, QSize(side, side), toPicture);
}

} // namespace partsgen
