#pragma once

#include <QBrush>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QTransform>
#include <vector>

namespace partsgen {

// One filled and/or outlined area of a drawn part. Everything a shape covers belongs to the
// part's mask; the colours only decide what the main picture shows inside it.
struct Shape {
    QPainterPath path;
    QBrush fill = Qt::NoBrush;
    QPen outline = Qt::NoPen;
};

using Drawing = std::vector<Shape>;

// A closed area with a round-jointed outline of the given width.
Shape Outlined(const QPainterPath& path, const QBrush& fill, const QColor& line, qreal lineWidth);
// An open line of constant width, drawn as a filled area so that its ends stay round.
Shape Stroke(const QPainterPath& path, qreal width, const QColor& color);
// An open line that is thin at both ends and `width` wide in the middle (brows, lashes, wrinkles).
Shape Tapered(const QPainterPath& path, qreal width, const QColor& color, qreal endWidth = 0.6);

// Smooth curves through the given points (Catmull-Rom turned into cubic segments).
QPainterPath SmoothClosed(const std::vector<QPointF>& points);
QPainterPath SmoothOpen(const std::vector<QPointF>& points);
// A closed outline symmetric about x = axis: `half` runs down one side from top to bottom,
// the other side is its mirror image.
QPainterPath SymmetricClosed(const std::vector<QPointF>& half, qreal axis);

QPainterPath Ellipse(QPointF centre, qreal rx, qreal ry);

// The drawing moved by `transform`; outline widths stay as they are.
Drawing Transformed(const Drawing& drawing, const QTransform& transform);
// The drawing mirrored left to right about x = axis.
Drawing MirroredX(const Drawing& drawing, qreal axis);

void Append(Drawing& target, const Drawing& more);

} // namespace partsgen
