/*
 * Turns a table of mouth styles into numbered face parts. Mouths walks the table in order, and
 * Mouth picks the recipe for the row's style and sizes it around the fixed centre kMouthX,
 * kMouthY. Larger y is further down, so a positive offset moves an edge towards the chin. Shapes
 * are listed back to front, and details that must stay within the lips are clipped to the mouth
 * path.
 */
#include "Colours.h"
#include "Designs.h"

#include <array>

namespace partsgen {

namespace {

constexpr qreal kMouthX = 150;
constexpr qreal kMouthY = 220;

const QColor kLip(214, 98, 96);
const QColor kLipLine(128, 44, 44);
const QColor kMouthInside(110, 28, 36);
const QColor kTongue(232, 118, 118);

enum class MouthStyle {
    Smile,
    Laugh,
    Neutral,
    SmallO,
    Frown,
    Grin,
    Tongue,
    Lips,
    Smirk,
    Cat,
    Surprised,
    Pout
};

// halfWidth is measured from the centre to a corner. What depth measures depends on the style: the
// drop of the lower edge for Laugh and Grin, the vertical radius for SmallO and Surprised.
struct MouthShape {
    MouthStyle style;
    qreal halfWidth;
    qreal depth;
};

// Row order sets the part numbers, so a row inserted in the middle renumbers those after it. Keep
// the array size equal to the number of rows: a size too large would add rows of zeros, which read
// as Smile with no width.
constexpr std::array<MouthShape, 12> kMouths{{
    {MouthStyle::Smile, 20, 7},
    {MouthStyle::Laugh, 19, 16},
    {MouthStyle::Neutral, 16, 0},
    {MouthStyle::SmallO, 6, 7},
    {MouthStyle::Frown, 17, 6},
    {MouthStyle::Grin, 22, 11},
    {MouthStyle::Tongue, 17, 8},
    {MouthStyle::Lips, 18, 7},
    {MouthStyle::Smirk, 17, 6},
    {MouthStyle::Cat, 14, 5},
    {MouthStyle::Surprised, 10, 13},
    {MouthStyle::Pout, 9, 7},
}};

// An open mouth: upper edge `upper` below the centre line, lower edge `lower` below it.
QPainterPath OpenMouth(qreal w, qreal upper, qreal lower) {
    const qreal x = kMouthX;
    const qreal y = kMouthY;
    QPainterPath path;
    path.moveTo(x - w, y);
    path.cubicTo(x - w * 0.5, y + upper, x + w * 0.5, y + upper, x + w, y);
    // A cubic whose two control points share an offset reaches three quarters of it at the middle,
    // so the factor 1.3 brings the edge to about 0.975 of `lower`. For Laugh, 16 gives a lowest
    // point 15.6 below the centre line.
    path.cubicTo(x + w * 0.6, y + lower * 1.3, x - w * 0.6, y + lower * 1.3, x - w, y);
    path.closeSubpath();
    return path;
}

Drawing Mouth(const MouthShape& m) {
    const qreal x = kMouthX;
    const qreal y = kMouthY;
    const qreal w = m.halfWidth;
    // There is no default case, so a compiler can warn about an unhandled style. Such a style
    // would fall through to the empty drawing at the end.
    switch (m.style) {
    case MouthStyle::Smile:
        return {
            Tapered(SmoothOpen({{x - w, y - 3},
                                {x - w * 0.5, y + m.depth * 0.8},
                                {x + w * 0.5, y + m.depth * 0.8},
                                {x + w, y - 3}}),
                    3.4, kLipLine, 1.4),
            Tapered(SmoothOpen({{x - 5, y + m.depth + 4}, {x, y + m.depth + 5}, {x + 5, y + m.depth + 4}}),
                    2.0, kSkinShade.darker(112))};
    case MouthStyle::Laugh: {
        const QPainterPath mouth = OpenMouth(w, -1, m.depth);
        Drawing d{Outlined(mouth, QBrush(kMouthInside), kLipLine, 2.4)};
        // The tongue is centred on the mouth's lower edge, so clipping leaves just its upper part
        // showing.
        d.push_back(Shape{Ellipse({x, y + m.depth}, w * 0.55, m.depth * 0.45).intersected(mouth),
                          QBrush(kTongue), Qt::NoPen});
        QPainterPath teeth;
        teeth.addRect(x - w, y - 4, 2 * w, 6);
        d.push_back(Shape{teeth.intersected(mouth), QBrush(kWhite), Qt::NoPen});
        // The tongue and teeth have painted over the inner half of the lip line, so the outline is
        // drawn again without a fill.
        d.push_back(
            Shape{mouth, Qt::NoBrush, QPen(kLipLine, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)});
        return d;
    }
    case MouthStyle::Neutral:
        return {Tapered(SmoothOpen({{x - w, y}, {x, y + 1}, {x + w, y}}), 3.2, kLipLine, 1.4)};
    case MouthStyle::SmallO:
        return {Outlined(Ellipse({x, y + 2}, w, m.depth), QBrush(kMouthInside), kLipLine, 2.4)};
    case MouthStyle::Frown:
        return {
            Tapered(SmoothOpen({{x - w, y + 5}, {x - w * 0.4, y - 2}, {x + w * 0.4, y - 2}, {x + w, y + 5}}),
                    3.2, kLipLine, 1.4)};
    case MouthStyle::Grin: {
        const QPainterPath mouth = OpenMouth(w, 1, m.depth);
        Drawing d{Outlined(mouth, QBrush(kWhite), kLipLine, 2.4)};
        d.push_back(Stroke(SmoothOpen({{x - w + 2, y + 2}, {x, y + m.depth * 0.55}, {x + w - 2, y + 2}}), 1.2,
                           QColor(170, 150, 150)));
        // Five lines stand 0.3 * w apart: with w 22 that is 6.6, from x 136.8 to 163.2. They run
        // past both lips so that clipping sets their length.
        for (int i = -2; i <= 2; ++i) {
            QPainterPath gap;
            gap.moveTo(x + i * w * 0.3, y - 2);
            gap.lineTo(x + i * w * 0.3, y + m.depth * 1.2);
            // Path intersection works on areas, so the line is first widened into a stroke outline
            // and the clipped result is filled. A bare line has no area to keep.
            d.push_back(Shape{Stroke(gap, 1.0, QColor(170, 150, 150)).path.intersected(mouth),
                              QBrush(QColor(170, 150, 150)), Qt::NoPen});
        }
        d.push_back(
            Shape{mouth, Qt::NoBrush, QPen(kLipLine, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)});
        return d;
    }
    case MouthStyle::Tongue: {
        // The tongue precedes the mouth line, which then covers its upper edge and makes it seem
        // to hang from the lips.
        Drawing d{Outlined(
            SmoothClosed(
                {{x - 2, y + 1}, {x + 10, y + 1}, {x + 12, y + 12}, {x + 5, y + 17}, {x - 1, y + 10}}),
            QBrush(kTongue), kLipLine, 2.0)};
        d.push_back(Stroke(SmoothOpen({{x + 5, y + 3}, {x + 5, y + 10}}), 1.2, kLipLine));
        d.push_back(
            Tapered(SmoothOpen({{x - w, y - 2}, {x - w * 0.4, y + 3}, {x + w * 0.4, y + 3}, {x + w, y - 2}}),
                    3.2, kLipLine, 1.4));
        return d;
    }
    case MouthStyle::Lips: {
        const QPainterPath upper =
            SmoothClosed({{x - w, y}, {x - w * 0.5, y - 6}, {x, y - 3}, {x + w * 0.5, y - 6}, {x + w, y}});
        const QPainterPath lower = SmoothClosed(
            {{x + w, y}, {x + w * 0.5, y + m.depth + 1}, {x - w * 0.5, y + m.depth + 1}, {x - w, y}});
        // One gradient serves both lips, so the shading runs on across the seam at y instead of
        // restarting in the lower lip.
        const QBrush lip = VerticalGradient(y - 7, y + m.depth, QColor(232, 84, 110), QColor(178, 40, 70));
        return {Outlined(upper, lip, kLipLine, 1.8), Outlined(lower, lip, kLipLine, 1.8),
                Shape{Ellipse({x + 4, y + 4}, 4, 1.6), QBrush(QColor(255, 190, 200)), Qt::NoPen}};
    }
    case MouthStyle::Smirk:
        return {
            Tapered(SmoothOpen({{x - w, y + 2}, {x - w * 0.2, y + 4}, {x + w * 0.6, y + 1}, {x + w, y - 6}}),
                    3.2, kLipLine, 1.4)};
    case MouthStyle::Cat:
        // Two strokes meet at the centre to keep a sharp point there; a single smooth curve would
        // round it off.
        return {
            Tapered(SmoothOpen({{x - w, y - 2}, {x - w * 0.5, y + m.depth}, {x, y}}), 2.8, kLipLine, 1.2),
            Tapered(SmoothOpen({{x, y}, {x + w * 0.5, y + m.depth}, {x + w, y - 2}}), 2.8, kLipLine, 1.2)};
    case MouthStyle::Surprised:
        // The gradient's centre lies 4 below that of the ellipse, which shifts the shading
        // downwards.
        return {Outlined(Ellipse({x, y + 4}, w, m.depth),
                         RadialGradient({x, y + 8}, m.depth, kMouthInside, QColor(70, 14, 22)), kLipLine,
                         2.6)};
    case MouthStyle::Pout:
        return {Outlined(SmoothClosed({{x - w, y + 2},
                                       {x - 3, y - 5},
                                       {x + 3, y - 5},
                                       {x + w, y + 2},
                                       {x + 3, y + m.depth + 2},
                                       {x - 3, y + m.depth + 2}}),
                         RadialGradient({x - 2, y}, 12, QColor(236, 120, 128), kLip.darker(115)), kLipLine,
                         2.0),
                Stroke(SmoothOpen({{x - 5, y + 1}, {x + 5, y + 1}}), 1.4, kLipLine)};
    }
    return {};
}

} // namespace

std::vector<PartDesign> Mouths() {
    std::vector<PartDesign> parts;
    int fileNo = 1;
    for (const MouthShape& m : kMouths) {
        // Numbers start at 1, so Smile becomes part 1 and Pout part 12.
        parts.push_back(FacePart(fileNo++, Mouth(m)));
    }
    return parts;
}

} // namespace partsgen
