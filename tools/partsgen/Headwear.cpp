/*
 * Builds glasses, hats and animal heads as numbered lists of vector shapes in one fixed coordinate
 * space where y grows downwards. The public functions take no input: they call small helpers that
 * shape a path and give it a brush and an outline, then hand the finished drawing to FacePart with
 * its number. Shapes are listed back to front, so the order within a drawing decides which seams
 * and outlines stay visible. Paired pieces are either drawn for the left side and reflected about
 * kFaceX, or placed by a loop over two x values.
 */
#include "Colours.h"
#include "Designs.h"

#include <cmath>

namespace partsgen {

namespace {

// Centre of the left lens. The right one has no constants of its own, since Spectacles reflects
// the left path.
constexpr qreal kLensX = 122;
constexpr qreal kLensY = 158;

// A frame ring around `lens`, `width` thick, with the lens itself left free.
Shape Frame(const QPainterPath& lens, qreal width, const QColor& colour) {
    // The stroker centres the band on the lens edge, so half the width falls inside the lens and
    // half outside: 3.4 takes 1.7 off the clear opening on each side. The result is a closed area
    // that can be filled and outlined like other shapes.
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setJoinStyle(Qt::RoundJoin);
    return Outlined(stroker.createStroke(lens), QBrush(colour), colour.darker(170), 1.0);
}

// Takes half sizes, so the lens grows evenly around its centre. RoundedLens(21, 14, 4) covers x
// 101 to 143 and y 144 to 172.
QPainterPath RoundedLens(qreal halfWidth, qreal halfHeight, qreal radius) {
    QPainterPath p;
    p.addRoundedRect(QRectF(kLensX - halfWidth, kLensY - halfHeight, 2 * halfWidth, 2 * halfHeight), radius,
                     radius);
    return p;
}

// Expects the path of the left lens. The default tint, Qt::NoBrush, means clear glass and skips
// both the fill and the glint.
Drawing Spectacles(const QPainterPath& lens, qreal width, const QColor& colour,
                   const QBrush& tint = Qt::NoBrush) {
    // Maps x to 2 * kFaceX - x and leaves y alone. If kFaceX is 150, the lens centre moves from
    // 122 to 178.
    const QPainterPath other = QTransform(-1, 0, 0, 1, 2 * kFaceX, 0).map(lens);
    Drawing d;
    // The tint goes in before the frames so that the rings cover its edges. One vertical gradient
    // fits both lenses because reflection does not change y; a sideways gradient would not be
    // mirrored.
    if (tint.style() != Qt::NoBrush) {
        d.push_back(Shape{lens, tint, Qt::NoPen});
        d.push_back(Shape{other, tint, Qt::NoPen});
        // The glint is added to the left lens alone, as a highlight on one side.
        d.push_back(Tapered(SmoothOpen({{kLensX - 10, kLensY - 6}, {kLensX - 4, kLensY - 10}}), 3,
                            QColor(255, 255, 255, 160)));
    }
    d.push_back(Frame(lens, width, colour));
    d.push_back(Frame(other, width, colour));
    // The bridge and side arms are placed from the bounds of the bare lens, so their ends start at
    // the middle of the ring's thickness and leave no gap. An ellipse of half width 19 has its
    // right edge at 141 and its left at 103, so the left arm runs from 103 to 89.
    const QRectF box = lens.boundingRect();
    d.push_back(Stroke(
        SmoothOpen(
            {{box.right(), kLensY - 6}, {kFaceX, kLensY - 10}, {2 * kFaceX - box.right(), kLensY - 6}}),
        width * 0.8, colour));
    d.push_back(
        Stroke(SmoothOpen({{box.left(), kLensY - 6}, {box.left() - 14, kLensY - 8}}), width * 0.8, colour));
    d.push_back(Stroke(
        SmoothOpen({{2 * kFaceX - box.left(), kLensY - 6}, {2 * kFaceX - box.left() + 14, kLensY - 8}}),
        width * 0.8, colour));
    return d;
}

QPainterPath HeartLens() {
    QPainterPath p;
    const QPointF c(kLensX, kLensY);
    // Starts at the bottom tip (122, 174), climbs the left lobe to the notch at (122, 150) and
    // returns down the right one. The second curve uses the first one's control points with x
    // negated and their order swapped, which keeps the heart symmetric; change both together.
    p.moveTo(c + QPointF(0, 16));
    p.cubicTo(c + QPointF(-26, 0), c + QPointF(-16, -22), c + QPointF(0, -8));
    p.cubicTo(c + QPointF(16, -22), c + QPointF(26, 0), c + QPointF(0, 16));
    p.closeSubpath();
    return p;
}

} // namespace

// The numbers passed to FacePart are written by hand, so a new design needs its own unused number.
std::vector<PartDesign> Glasses() {
    std::vector<PartDesign> parts;
    parts.push_back(FacePart(1, Spectacles(Ellipse({kLensX, kLensY}, 19, 17), 3.4, QColor(60, 40, 30))));
    parts.push_back(FacePart(2, Spectacles(RoundedLens(21, 14, 4), 4.0, QColor(30, 30, 40))));
    // Gradient limits are absolute y values and must follow the lens size: 158 minus and plus the
    // half height 15 gives 143 and 173.
    parts.push_back(
        FacePart(3, Spectacles(RoundedLens(22, 15, 8), 3.0, QColor(20, 20, 20),
                               VerticalGradient(143, 173, QColor(60, 60, 80), QColor(10, 10, 20)))));
    parts.push_back(FacePart(4, Spectacles(SmoothClosed({{kLensX - 20, kLensY - 4},
                                                         {kLensX + 4, kLensY - 14},
                                                         {kLensX + 22, kLensY - 16},
                                                         {kLensX + 18, kLensY + 10},
                                                         {kLensX - 8, kLensY + 12}}),
                                           4.0, QColor(200, 40, 60))));
    parts.push_back(FacePart(5, Spectacles(Ellipse({kLensX, kLensY}, 21, 14), 1.8, QColor(200, 160, 60))));
    parts.push_back(
        FacePart(6, Spectacles(HeartLens(), 3.4, QColor(240, 90, 150),
                               VerticalGradient(140, 176, QColor(255, 170, 200), QColor(220, 60, 120)))));
    Drawing goggles = Spectacles(RoundedLens(20, 16, 12), 6.0, QColor(90, 110, 130),
                                 VerticalGradient(142, 174, QColor(170, 220, 250), QColor(80, 150, 210)));
    parts.push_back(FacePart(7, goggles));
    parts.push_back(FacePart(8, Spectacles(RoundedLens(20, 13, 2), 2.4, QColor(140, 70, 40))));
    return parts;
}

namespace {

// The gradient spans the path's own bounds, so every piece is shaded from light at the top to its
// plain colour at the bottom, whatever its position. Pure black would stay flat, because lighter()
// scales brightness.
Shape Fabric(const QPainterPath& path, const QColor& colour) {
    return Outlined(path,
                    VerticalGradient(path.boundingRect().top(), path.boundingRect().bottom(),
                                     colour.lighter(125), colour),
                    colour.darker(220), 2.4);
}

// With the default r of 0 the corners are square.
QPainterPath Rect(qreal x, qreal y, qreal w, qreal h, qreal r = 0) {
    QPainterPath p;
    p.addRoundedRect(QRectF(x, y, w, h), r, r);
    return p;
}

} // namespace

// Layering differs by hat. The top hat's brim comes last and covers the foot of its crown, while
// the straw hat's brim comes first and lies behind. The beanie's pompom also comes first, so the
// knitted part hides its lower edge.
std::vector<PartDesign> Hats() {
    std::vector<PartDesign> parts;
    const QColor red(210, 50, 50);
    // Cap with a brim to the front.
    parts.push_back(FacePart(
        1, {Fabric(SmoothClosed({{66, 100}, {80, 50}, {150, 28}, {220, 50}, {234, 100}, {150, 92}}), red),
            Fabric(SmoothClosed({{84, 96}, {150, 86}, {216, 96}, {226, 112}, {150, 106}, {74, 112}}),
                   red.darker(120)),
            Shape{Ellipse({150, 34}, 6, 4), QBrush(red.darker(140)), Qt::NoPen}}));
    // Knitted beanie with a pompom.
    Drawing beanie{
        Fabric(Ellipse({150, 22}, 16, 14), QColor(250, 250, 250)),
        Fabric(SmoothClosed({{68, 98}, {84, 48}, {150, 30}, {216, 48}, {232, 98}}), QColor(60, 130, 200)),
        Fabric(SmoothClosed({{64, 96}, {150, 90}, {236, 96}, {236, 114}, {150, 108}, {64, 114}}),
               QColor(40, 100, 170))};
    // Nine ribs run from x 84 to 84 + 8 * 16.5 = 216, which is symmetric about 150. They span y 94
    // to 108, inside the band.
    for (int i = 0; i < 9; ++i) {
        beanie.push_back(
            Stroke(SmoothOpen({{84 + i * 16.5, 94}, {84 + i * 16.5, 108}}), 1.4, QColor(30, 80, 140)));
    }
    parts.push_back(FacePart(2, beanie));
    // Top hat.
    parts.push_back(FacePart(
        3, {Fabric(Rect(102, 6, 96, 84, 4), QColor(40, 40, 48)),
            Fabric(Rect(102, 66, 96, 14), QColor(160, 30, 40)),
            Fabric(SmoothClosed({{56, 92}, {150, 82}, {244, 92}, {150, 104}}), QColor(40, 40, 48))}));
    // Straw hat.
    parts.push_back(FacePart(
        4, {Fabric(SmoothClosed({{22, 100}, {150, 74}, {278, 100}, {150, 120}}), QColor(236, 206, 120)),
            Fabric(SmoothClosed({{88, 92}, {98, 44}, {150, 34}, {202, 44}, {212, 92}, {150, 98}}),
                   QColor(236, 206, 120)),
            Fabric(SmoothClosed({{90, 82}, {150, 76}, {210, 82}, {210, 94}, {150, 90}, {90, 94}}),
                   QColor(200, 50, 50))}));
    // Crown.
    QPainterPath crown;
    crown.moveTo(90, 96);
    for (const QPointF& p : {QPointF(84, 40), QPointF(112, 68), QPointF(130, 28), QPointF(150, 60),
                             QPointF(170, 28), QPointF(188, 68), QPointF(216, 40), QPointF(210, 96)}) {
        crown.lineTo(p);
    }
    // Closing draws the base from (210, 96) back to (90, 96) and joins the corner there. The
    // gradient below runs from 28, the tallest spikes, to 96, the base.
    crown.closeSubpath();
    Drawing king{Outlined(crown, VerticalGradient(28, 96, QColor(255, 230, 110), QColor(220, 160, 30)),
                          QColor(130, 80, 10), 2.4)};
    for (const QPointF& jewel : {QPointF(120, 84), QPointF(150, 84), QPointF(180, 84)}) {
        king.push_back(Outlined(Ellipse(jewel, 6, 6), QBrush(QColor(220, 30, 60)), QColor(120, 10, 30), 1.2));
    }
    parts.push_back(FacePart(5, king));
    // Party hat.
    QPainterPath cone;
    cone.moveTo(150, 4);
    cone.lineTo(196, 92);
    cone.lineTo(104, 92);
    cone.closeSubpath();
    Drawing party{Outlined(cone, QBrush(QColor(250, 200, 60)), QColor(150, 90, 20), 2.4)};
    for (int i = 1; i <= 3; ++i) {
        const qreal y = 4 + i * 22;
        // Half the cone's width at height y: it widens by 46 over a height of 88, starting at the
        // tip, y 4. The stripes get y 26, 48 and 70 with half widths 11.5, 23 and 34.5. These
        // constants must change with the cone.
        const qreal half = (y - 4) * 46 / 88;
        // The width is right for the middle of the stripe, but the cone is narrower at its upper
        // edge, so the intersection trims the corners that stick out.
        party.push_back(Shape{Rect(150 - half, y - 4, 2 * half, 8).intersected(cone),
                              QBrush(QColor(60, 160, 230)), Qt::NoPen});
    }
    // Added last so that it sits over the tip of the cone.
    party.push_back(
        Outlined(Ellipse({150, 6}, 8, 8), QBrush(QColor(240, 80, 120)), QColor(140, 30, 60), 1.6));
    parts.push_back(FacePart(6, party));
    // Beret.
    parts.push_back(FacePart(
        7, {Fabric(SmoothClosed({{64, 92}, {70, 52}, {130, 30}, {210, 36}, {246, 64}, {226, 92}, {150, 88}}),
                   QColor(110, 40, 60)),
            Stroke(SmoothOpen({{140, 32}, {146, 20}}), 4, QColor(70, 20, 40))}));
    // Chef's hat.
    parts.push_back(FacePart(
        8, {Fabric(SmoothClosed({{92, 84}, {76, 40}, {104, 10}, {150, 0}, {196, 10}, {224, 40}, {208, 84}}),
                   QColor(250, 250, 250)),
            Fabric(Rect(92, 74, 116, 26, 4), QColor(240, 240, 240))}));
    return parts;
}

namespace {

// A hood round the face: the outer shape with an oval opening for the face.
QPainterPath Hood(const QPainterPath& outer) {
    // The opening covers x 80 to 220 and y 82 to 254. The outer path has to reach beyond it on all
    // sides to leave a closed rim; a path wholly inside it would leave nothing.
    QPainterPath hole;
    hole.addEllipse(QPointF(150, 168), 70, 86);
    return outer.subtracted(hole);
}

// The base is the middle of the ear's foot, and height is subtracted because y grows downwards.
// Lean shifts the tip sideways while the foot stays put. For the cat, base (96, 68), width 40,
// height 48 and lean -6 give a foot from x 76 to 116 and a tip from 82 to 98 at y 20. The inner
// ear scales height and lean by 0.8 so it follows the same slant.
Drawing AnimalEar(QPointF base, qreal width, qreal height, qreal lean, const QColor& fur,
                  const QColor& inner) {
    const QPainterPath outer =
        SmoothClosed({base + QPointF(-width / 2, 0), base + QPointF(lean - width * 0.2, -height),
                      base + QPointF(lean + width * 0.2, -height), base + QPointF(width / 2, 0)});
    const QPainterPath in = SmoothClosed(
        {base + QPointF(-width * 0.3, -4), base + QPointF(lean * 0.8 - width * 0.1, -height * 0.8),
         base + QPointF(lean * 0.8 + width * 0.1, -height * 0.8), base + QPointF(width * 0.3, -4)});
    return {Outlined(outer, QBrush(fur), fur.darker(220), 2.4), Shape{in, QBrush(inner), Qt::NoPen}};
}

Drawing PairOfEars(QPointF base, qreal width, qreal height, qreal lean, const QColor& fur,
                   const QColor& inner) {
    Drawing d = AnimalEar(base, width, height, lean, fur, inner);
    // The reflected copy is made before Append runs, so it holds one ear. The base passed in is
    // therefore that of the left ear, and a negative lean tilts both ears outwards.
    Append(d, MirroredX(d, kFaceX));
    return d;
}

} // namespace

std::vector<PartDesign> AnimalHeads() {
    std::vector<PartDesign> parts;
    const QColor brown(150, 96, 56);
    // Bear hood.
    Drawing bear = PairOfEars({86, 70}, 44, 30, 0, brown, QColor(230, 180, 140));
    // Pushed after the ears to hide their feet: at x 86 the hood's edge is near y 67, just above
    // the ear base at 70.
    bear.push_back(Outlined(Hood(Ellipse({150, 160}, 104, 118)),
                            VerticalGradient(40, 280, brown.lighter(120), brown), brown.darker(220), 2.6));
    parts.push_back(FacePart(1, bear));
    // Cat ears.
    const QColor grey(150, 150, 160);
    Drawing cat = PairOfEars({96, 68}, 40, 48, -6, grey, QColor(250, 180, 190));
    parts.push_back(FacePart(2, cat));
    // Rabbit ears.
    parts.push_back(
        FacePart(3, PairOfEars({124, 56}, 28, 56, -10, QColor(250, 250, 250), QColor(250, 190, 200))));
    // Frog hood with eyes on top.
    const QColor green(90, 180, 80);
    Drawing frog{Outlined(Hood(Ellipse({150, 160}, 102, 114)),
                          VerticalGradient(40, 280, green.lighter(120), green), green.darker(220), 2.6)};
    // The eyes follow the hood so that they stand in front of it. Looping instead of mirroring
    // keeps both pupils shifted by +2, so they look the same way.
    for (qreal x : {110.0, 190.0}) {
        frog.push_back(Outlined(Ellipse({x, 48}, 24, 22), QBrush(green), green.darker(220), 2.4));
        frog.push_back(Outlined(Ellipse({x, 48}, 14, 13), QBrush(kWhite), QColor(30, 30, 30), 1.6));
        frog.push_back(Shape{Ellipse({x + 2, 50}, 6, 7), QBrush(QColor(20, 20, 20)), Qt::NoPen});
    }
    parts.push_back(FacePart(4, frog));
    // Lion mane.
    std::vector<QPointF> mane;
    // Twenty-eight steps of pi / 14 make one full turn. Even points lie at radius 132 and odd ones
    // at 112, giving 14 tips. The count must stay even, or two tips would meet at the seam, and
    // the divisor must remain half of it. The inner radius of 112 clears the face opening.
    for (int i = 0; i < 28; ++i) {
        const qreal a = i * M_PI / 14;
        const qreal r = i % 2 == 0 ? 132 : 112;
        mane.emplace_back(150 + std::cos(a) * r, 166 + std::sin(a) * r);
    }
    parts.push_back(
        FacePart(5, {Outlined(Hood(SmoothClosed(mane)),
                              RadialGradient({150, 166}, 132, QColor(250, 190, 70), QColor(200, 110, 30)),
                              QColor(110, 60, 10), 2.6)}));
    // Floppy dog ears.
    Drawing dog{Outlined(SmoothClosed({{92, 70}, {60, 84}, {44, 150}, {58, 196}, {80, 184}, {94, 120}}),
                         VerticalGradient(70, 200, QColor(190, 130, 80), QColor(130, 80, 40)),
                         QColor(70, 40, 20), 2.4)};
    // The first shape is the left ear in absolute coordinates; its vertical gradient suits the
    // reflected ear too.
    Append(dog, MirroredX(dog, kFaceX));
    parts.push_back(FacePart(6, dog));
    // Round mouse ears.
    Drawing mouse;
    for (qreal x : {86.0, 214.0}) {
        mouse.push_back(
            Outlined(Ellipse({x, 52}, 36, 34), QBrush(QColor(70, 70, 80)), QColor(30, 30, 36), 2.4));
        mouse.push_back(Shape{Ellipse({x, 54}, 22, 20), QBrush(QColor(240, 170, 180)), Qt::NoPen});
    }
    parts.push_back(FacePart(7, mouse));
    return parts;
}

} // namespace partsgen
