/*
 * Turns paths and point lists into shapes with a fill and an outline, and moves or joins whole
 * drawings. Curves are built first, as smooth paths through given points, then wrapped by a
 * function that decides how the line is painted. Lines can become filled areas instead of pen
 * strokes, which matters when a drawing is transformed, because paths are mapped and pens are not.
 */
#include "Shape.h"

#include <QPainterPathStroker>
#include <cmath>

namespace partsgen {

// The pen is centred on the path, so a line width of 3 reaches 1.5 beyond it.
Shape Outlined(const QPainterPath& path, const QBrush& fill, const QColor& line, qreal lineWidth) {
    QPen pen(line, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    return Shape{path, fill, pen};
}

// The width becomes part of the path, so Transformed scales it along with the rest.
Shape Stroke(const QPainterPath& path, qreal width, const QColor& color) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return Shape{stroker.createStroke(path), QBrush(color), Qt::NoPen};
}

Shape Tapered(const QPainterPath& path, qreal width, const QColor& color, qreal endWidth) {
    constexpr int kSteps = 40;
    std::vector<QPointF> left;
    std::vector<QPointF> right;
    for (int i = 0; i <= kSteps; ++i) {
        const qreal t = static_cast<qreal>(i) / kSteps;
        const QPointF p = path.pointAtPercent(t);
        const qreal angle = path.angleAtPercent(t) * M_PI / 180.0;
        // Normal of the direction; Qt's angles run counter-clockwise with y pointing down.
        const QPointF normal(std::sin(angle), std::cos(angle));
        // The width swells from `endWidth` at both ends to `width` in the middle: with 10 and 2,
        // it is 2 at the start, about 7.7 at a quarter and 10 halfway.
        const qreal w = endWidth + (width - endWidth) * std::sin(M_PI * t);
        left.push_back(p + normal * (w / 2));
        right.push_back(p - normal * (w / 2));
    }
    QPainterPath outline;
    outline.moveTo(left.front());
    for (size_t i = 1; i < left.size(); ++i) {
        outline.lineTo(left[i]);
    }
    // Goes back along the other side in reverse, so the two edges enclose one band.
    for (size_t i = right.size(); i-- > 0;) {
        outline.lineTo(right[i]);
    }
    outline.closeSubpath();
    // Where a tight bend makes the band overlap itself, the odd-even rule would leave holes.
    outline.setFillRule(Qt::WindingFill);
    // A hair-thin rim rounds the ends and keeps the line unbroken at small sizes.
    QPen rim(color, endWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    return Shape{outline, QBrush(color), rim};
}

namespace {

// Needs the path to stand at `p1`. The direction at each point follows the line between its
// neighbours, so adjoining segments meet without a kink.
void AddCatmullSegment(QPainterPath& path, QPointF p0, QPointF p1, QPointF p2, QPointF p3) {
    const QPointF c1 = p1 + (p2 - p0) / 6.0;
    const QPointF c2 = p2 - (p3 - p1) / 6.0;
    path.cubicTo(c1, c2, p2);
}

} // namespace

QPainterPath SmoothClosed(const std::vector<QPointF>& points) {
    QPainterPath path;
    const size_t n = points.size();
    // Fewer than three points enclose no area and give an empty path.
    if (n < 3) {
        return path;
    }
    path.moveTo(points[0]);
    for (size_t i = 0; i < n; ++i) {
        AddCatmullSegment(path, points[(i + n - 1) % n], points[i], points[(i + 1) % n], points[(i + 2) % n]);
    }
    path.closeSubpath();
    return path;
}

QPainterPath SmoothOpen(const std::vector<QPointF>& points) {
    QPainterPath path;
    const size_t n = points.size();
    if (n < 2) {
        return path;
    }
    path.moveTo(points[0]);
    for (size_t i = 0; i + 1 < n; ++i) {
        // End points have no outer neighbour and stand in for it themselves.
        const QPointF p0 = i == 0 ? points[0] : points[i - 1];
        const QPointF p3 = i + 2 < n ? points[i + 2] : points[n - 1];
        AddCatmullSegment(path, p0, points[i], points[i + 1], p3);
    }
    return path;
}

QPainterPath SymmetricClosed(const std::vector<QPointF>& half, qreal axis) {
    std::vector<QPointF> all = half;
    for (size_t i = half.size(); i-- > 0;) {
        const QPointF& p = half[i];
        // Points on the axis are not mirrored, since a doubled point would disturb the curve
        // there. With axis 150, x 130 gains a partner at 170.
        if (std::abs(p.x() - axis) > 0.01) {
            all.emplace_back(2 * axis - p.x(), p.y());
        }
    }
    return SmoothClosed(all);
}

QPainterPath Ellipse(QPointF centre, qreal rx, qreal ry) {
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

Drawing Transformed(const Drawing& drawing, const QTransform& transform) {
    Drawing result;
    result.reserve(drawing.size());
    for (const Shape& shape : drawing) {
        Shape moved = shape;
        moved.path = transform.map(shape.path);
        // A gradient has its own coordinates and would stay behind when the path moves; a solid
        // colour needs nothing.
        if (shape.fill.style() != Qt::NoBrush && shape.fill.style() != Qt::SolidPattern) {
            moved.fill.setTransform(shape.fill.transform() * transform);
        }
        result.push_back(moved);
    }
    return result;
}

// Maps x to 2 * axis - x: with axis 150, 100 becomes 200.
Drawing MirroredX(const Drawing& drawing, qreal axis) {
    return Transformed(drawing, QTransform(-1, 0, 0, 1, 2 * axis, 0));
}

// The added shapes are painted on top. `more` must not be `target` itself, as inserting a vector's
// own range is undefined.
void Append(Drawing& target, const Drawing& more) {
    target.insert(target.end(), more.begin(), more.end());
}

} // namespace partsgen
