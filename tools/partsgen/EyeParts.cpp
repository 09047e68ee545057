/*
 * Builds twelve eye pairs and twelve eyebrow pairs from two tables of shape parameters. Eyes() and
 * Eyebrows() walk their table in order, turn each row into one drawing per side and pass both to
 * AddPair, which lines the halves up and stores them under one part number. Open eyes and brows
 * are drawn around the viewer's-left position and mirrored about kFaceX for the other side, while
 * closed eyes are drawn in place. Later shapes cover earlier ones, so the order of the push_back
 * calls is part of the design.
 */
#include "Colours.h"
#include "Designs.h"
#include "common/PartsTable.h"

#include <array>

namespace partsgen {

namespace {

// Each half is drawn on the viewer's left first and mirrored for the viewer's right, unless a
// style draws the two sides differently (a wink). The right part of a pair (categories 9 and
// 11) is the viewer's right half; its left partner is moved to the pair offset beside it.
constexpr qreal kEyeX = kFaceX - common::kPartnerOffsetFull / 2.0;
// y grows downwards, so the brows at 133 sit 25 units above the middle of the eyes.
constexpr qreal kEyeY = 158;
constexpr qreal kBrowX = kEyeX;
constexpr qreal kBrowY = 133;

enum class EyeStyle {
    Almond,
    Round,
    Sleepy,
    Smile,
    Sparkle,
    Narrow,
    Lashes,
    Closed,
    Wink,
    Droopy,
    Cat,
    Star
};

// Sizes are half extents around the eye centre. The iris of 0 in the Smile and Closed rows is
// never used as a radius, because EyeSide returns a closed lid line for them before OpenEye is
// reached.
struct EyeShape {
    EyeStyle style;
    qreal halfWidth;
    qreal halfHeight;
    qreal tilt; // outer corner raised (+) or lowered (-)
    qreal iris;
};

// The position of a row gives the part number, starting at 1, so a row inserted in the middle
// renumbers those after it. Values follow the field order of EyeShape. The array size must grow
// with the list, and a list shorter than the size would still compile and leave zeroed rows.
constexpr std::array<EyeShape, 12> kEyes{{
    {EyeStyle::Almond, 15, 8, 1, 7},
    {EyeStyle::Round, 13, 11, 0, 8},
    {EyeStyle::Sleepy, 15, 8, -1, 7},
    {EyeStyle::Smile, 13, 6, 0, 0},
    {EyeStyle::Sparkle, 15, 13, 0, 10},
    {EyeStyle::Narrow, 16, 4, 1, 4},
    {EyeStyle::Lashes, 15, 9, 2, 7},
    {EyeStyle::Closed, 14, 5, 0, 0},
    {EyeStyle::Wink, 15, 9, 1, 7},
    {EyeStyle::Droopy, 15, 8, -5, 7},
    {EyeStyle::Cat, 16, 8, 6, 6},
    {EyeStyle::Star, 14, 12, 0, 9},
}};

const QColor kIris(92, 58, 36);
const QColor kLid(36, 24, 22);

// A positive tilt lifts the corner at cx + w by its full value and lowers the one at cx - w by a
// fifth of it. The Cat row, with tilt 6, puts them at cy - 6 and cy + 1.2. The upper four points
// are repeated in the lid line of OpenEye and have to change together with it.
QPainterPath EyeOutline(const EyeShape& e, qreal cx, qreal cy) {
    const qreal w = e.halfWidth;
    const qreal h = e.halfHeight;
    return SmoothClosed({{cx - w, cy + e.tilt * 0.2},
                         {cx - w * 0.45, cy - h * 0.95},
                         {cx + w * 0.35, cy - h},
                         {cx + w, cy - e.tilt},
                         {cx + w * 0.3, cy + h * 0.8},
                         {cx - w * 0.45, cy + h * 0.75}});
}

// Ten corners in steps of 36 degrees alternate between the outer and the inner radius, which gives
// five tips. The start at -90 degrees puts the first tip at the top.
QPainterPath StarPath(QPointF centre, qreal outer, qreal inner) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const qreal angle = -M_PI / 2 + i * M_PI / 5;
        const qreal r = i % 2 == 0 ? outer : inner;
        const QPointF p = centre + QPointF(std::cos(angle) * r, std::sin(angle) * r);
        if (i == 0) {
            path.moveTo(p);
        } else {
            path.lineTo(p);
        }
    }
    path.closeSubpath();
    return path;
}

// The sign of lift decides the expression, because only the middle point moves. Smile (half height
// 6) arches 6 above the corners, while Closed (half height 5) sags 3 below them.
Drawing ClosedEye(const EyeShape& e, qreal cx, qreal cy, bool smiling) {
    const qreal w = e.halfWidth;
    const qreal lift = smiling ? -e.halfHeight : e.halfHeight * 0.6;
    return {Tapered(SmoothOpen({{cx - w, cy}, {cx, cy + lift}, {cx + w, cy - e.tilt}}), 3.6, kLid, 1.2)};
}

// An open eye on the viewer's left; `lightX` turns the highlight so that it comes from the same
// side on both eyes once one of them is mirrored.
Drawing OpenEye(const EyeShape& e, qreal cx, qreal cy, qreal lightX) {
    const QPainterPath outline = EyeOutline(e, cx, cy);
    Drawing d{Outlined(outline, QBrush(kWhite), kLid, 1.6)};
    const qreal irisY = cy + e.halfHeight * 0.1;
    // The vertical radius is capped by the eye height so that a large iris is flattened in a low
    // eye. Every open style in kEyes stays under the cap; the closest is Narrow, with 4 against
    // 4.2.
    const QPainterPath iris = Ellipse({cx, irisY}, e.iris, std::min(e.iris, e.halfHeight * 1.05));
    // The iris is cut by the lids: only the part inside the eye shape is drawn.
    const QPainterPath visible = iris.intersected(outline);
    if (e.style == EyeStyle::Star) {
        d.push_back(Shape{visible,
                          RadialGradient({cx, irisY}, e.iris, QColor(70, 120, 200), QColor(30, 50, 110)),
                          Qt::NoPen});
        // The star takes the place of the pupil and is cut by the same outline as the iris.
        d.push_back(Shape{StarPath({cx, irisY}, e.iris * 0.7, e.iris * 0.3).intersected(outline),
                          QBrush(QColor(255, 240, 150)), Qt::NoPen});
    } else {
        d.push_back(
            Shape{visible, RadialGradient({cx, irisY + 2}, e.iris, kIris.lighter(130), kIris), Qt::NoPen});
        d.push_back(Shape{Ellipse({cx, irisY}, e.iris * 0.5, std::min(e.iris * 0.5, e.halfHeight * 0.6))
                              .intersected(outline),
                          QBrush(QColor(20, 14, 12)), Qt::NoPen});
    }
    // The highlight goes on after iris and pupil, or they would cover it. Its offset and size grow
    // with the iris: radius 7 gives an offset of 2.45 and a highlight radius of 2.34.
    d.push_back(Shape{Ellipse({cx + lightX * e.iris * 0.35, irisY - e.iris * 0.35}, e.iris * 0.22 + 0.8,
                              e.iris * 0.22 + 0.8),
                      QBrush(kWhite), Qt::NoPen});
    if (e.style == EyeStyle::Sparkle) {
        d.push_back(Shape{Ellipse({cx - lightX * e.iris * 0.35, irisY + e.iris * 0.4}, 1.6, 1.6),
                          QBrush(kWhite), Qt::NoPen});
    }
    // Upper lid line, thicker than the rest of the outline.
    const qreal w = e.halfWidth;
    const qreal h = e.halfHeight;
    // Follows the upper edge of EyeOutline but runs 1 unit further at both ends, so the line
    // reaches past the corners.
    d.push_back(Tapered(SmoothOpen({{cx - w - 1, cy + e.tilt * 0.2},
                                    {cx - w * 0.45, cy - h * 0.95},
                                    {cx + w * 0.35, cy - h},
                                    {cx + w + 1, cy - e.tilt}}),
                        e.style == EyeStyle::Sleepy ? 4.6 : 3.4, kLid, 1.2));
    if (e.style == EyeStyle::Sleepy) {
        // A skin-coloured lid is laid over the finished eye and clipped to its outline. With half
        // height 8 the rectangle runs from cy - 10 to cy - 2.8, so the lower part of the iris
        // stays visible.
        d.push_back(Shape{outline.intersected(QPainterPath([&] {
                              QPainterPath lid;
                              lid.addRect(cx - w - 2, cy - h - 2, 2 * w + 4, h * 0.9);
                              return lid;
                          }())),
                          QBrush(kSkinShade), Qt::NoPen});
    }
    if (e.style == EyeStyle::Lashes || e.style == EyeStyle::Cat) {
        for (int i = 0; i < 3; ++i) {
            // Each lash starts further along the upper lid and lower down. For the Lashes row (15,
            // 9, tilt 2) the first starts at cx + 5.25, cy - 8.55 and the last at cx + 12.75, cy -
            // 4.35.
            const qreal x = cx + w * (0.35 + 0.25 * i);
            const qreal y = cy - h * (0.95 - 0.3 * i) - e.tilt * 0.3 * i;
            d.push_back(Tapered(SmoothOpen({{x - 2, y}, {x + 3, y - 5}, {x + 6, y - 7}}), 2.0, kLid, 0.8));
        }
    }
    return d;
}

Drawing EyeSide(const EyeShape& e, bool viewersLeft) {
    // Used by the closed styles alone, which are not mirrored. Smile and Closed have tilt 0, so
    // both of their halves come out alike; a tilt there would lift the same viewer's side on both
    // eyes.
    const qreal cx = viewersLeft ? kEyeX : 2 * kFaceX - kEyeX;
    switch (e.style) {
    case EyeStyle::Smile:
        return ClosedEye(e, cx, kEyeY, true);
    case EyeStyle::Closed:
        return ClosedEye(e, cx, kEyeY, false);
    case EyeStyle::Wink:
        if (!viewersLeft) {
            return ClosedEye(e, cx, kEyeY, true);
        }
        break;
    default:
        break;
    }
    // Draw on the viewer's left, then mirror for the partner so shapes stay symmetric.
    const Drawing left = OpenEye(e, kEyeX, kEyeY, viewersLeft ? -1 : 1);
    return viewersLeft ? left : MirroredX(left, kFaceX);
}

enum class BrowStyle { Soft, Arch, Thick, Thin, Angry, Worried, Bushy, Round, Straight, Sharp, Short, Wavy };

// Round reads neither arch nor tilt, and Wavy replaces the whole line, so these fields have no
// effect in those two rows.
struct BrowShape {
    BrowStyle style;
    qreal halfLength;
    qreal thickness;
    qreal arch;
    qreal tilt; // outer end raised (+) or lowered (-)
};

constexpr std::array<BrowShape, 12> kBrows{{
    {BrowStyle::Soft, 17, 5, 4, 1},
    {BrowStyle::Arch, 18, 4.5, 8, 0},
    {BrowStyle::Thick, 18, 8.5, 3, 1},
    {BrowStyle::Thin, 17, 2.8, 5, 1},
    {BrowStyle::Angry, 17, 6, 1, 8},
    {BrowStyle::Worried, 17, 5, 2, -7},
    {BrowStyle::Bushy, 19, 9, 4, 0},
    {BrowStyle::Round, 7, 7, 0, 0},
    {BrowStyle::Straight, 18, 5, 0, 0},
    {BrowStyle::Sharp, 18, 5, 9, 4},
    {BrowStyle::Short, 11, 5.5, 3, 0},
    {BrowStyle::Wavy, 18, 4, 3, 2},
}};

const QColor kBrow(78, 48, 32);

// The eyebrow on the viewer's left: its inner end points to the face centre.
Drawing ViewersLeftBrow(const BrowShape& b) {
    const qreal x = kBrowX;
    const qreal y = kBrowY;
    const qreal L = b.halfLength;
    if (b.style == BrowStyle::Round) {
        return {
            Shape{Ellipse({x + 4, y}, L, b.thickness * 0.6), QBrush(kBrow), QPen(kBrow.darker(150), 1.0)}};
    }
    // Points run from the inner end to the outer one, and tilt moves the ends in opposite
    // directions. Angry (8) has its inner end at y + 4 and its outer end at y - 4; Worried (-7)
    // has them at y - 3.5 and y + 11.
    std::vector<QPointF> line{{x + L, y + b.tilt * 0.5}, {x + L * 0.2, y - b.arch}, {x - L, y + 4 - b.tilt}};
    if (b.style == BrowStyle::Wavy) {
        line = {{x + L, y + 1}, {x + L * 0.4, y - 4}, {x - L * 0.2, y - 1}, {x - L, y - 5}};
    }
    Drawing d{Tapered(SmoothOpen(line), b.thickness, kBrow, b.thickness * 0.45)};
    if (b.style == BrowStyle::Bushy || b.style == BrowStyle::Thick) {
        for (int i = 0; i < 5; ++i) {
            // Five short hairs spread from -0.7 to 0.7 of the half length. The factor 1 - t * t
            // lifts those near the middle most, so their roots follow the arch: for Bushy 2.4
            // units at t = 0 and about 1.2 at the ends.
            const qreal t = -0.7 + 0.35 * i;
            d.push_back(Tapered(SmoothOpen({{x + L * t, y + 1 - b.arch * (1 - t * t) * 0.6},
                                            {x + L * t - 5, y - 3 - b.arch * (1 - t * t) * 0.6}}),
                                1.6, kBrow.darker(140), 0.6));
        }
    }
    return d;
}

} // namespace

PairDesigns Eyes() {
    PairDesigns pairs;
    int fileNo = 1;
    for (const EyeShape& e : kEyes) {
        // AddPair expects the viewer's right half first. Each side is built separately because
        // Wink closes just that one.
        AddPair(pairs, fileNo++, EyeSide(e, false), EyeSide(e, true));
    }
    return pairs;
}

PairDesigns Eyebrows() {
    PairDesigns pairs;
    int fileNo = 1;
    for (const BrowShape& b : kBrows) {
        const Drawing viewersLeft = ViewersLeftBrow(b);
        AddPair(pairs, fileNo++, MirroredX(viewersLeft, kFaceX), viewersLeft);
    }
    return pairs;
}

} // namespace partsgen
