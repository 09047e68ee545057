/*
 * Draws the wrinkles, moles, beards and optional extras as lists of numbered face-sized parts. The
 * coordinates are written directly in face space around x = 150. Features found on both sides are
 * drawn once on the viewer's left and doubled by BothSides, which mirrors about kFaceX, while
 * single features such as a mole are placed as they are. Within a part, later shapes lie over
 * earlier ones.
 */
#include "Colours.h"
#include "Designs.h"

#include <array>

namespace partsgen {

namespace {

// Shared by all wrinkle parts; kBeard below is the base from which the beard fills and outlines
// are lightened or darkened.
const QColor kWrinkle(150, 92, 66);
const QColor kBeard(72, 48, 34);

// The mirror image is made from the untouched input and appended after it, so where the halves
// meet, the viewer's right half lies on top.
Drawing BothSides(const Drawing& viewerLeft) {
    Drawing d = viewerLeft;
    Append(d, MirroredX(viewerLeft, kFaceX));
    return d;
}

Shape Line(std::vector<QPointF> points, qreal width, const QColor& colour) {
    return Tapered(SmoothOpen(points), width, colour, 0.8);
}

} // namespace

// Part numbers are written out here, so lines can be moved freely as long as each number stays
// unique.
std::vector<PartDesign> Wrinkles() {
    std::vector<PartDesign> parts;
    // Forehead lines.
    parts.push_back(FacePart(1, {Line({{122, 100}, {150, 96}, {178, 100}}, 2.2, kWrinkle),
                                 Line({{116, 110}, {150, 105}, {184, 110}}, 2.2, kWrinkle),
                                 Line({{128, 119}, {150, 115}, {172, 119}}, 2.0, kWrinkle)}));
    // Crow's feet.
    parts.push_back(FacePart(2, BothSides({Line({{100, 150}, {93, 147}}, 1.8, kWrinkle),
                                           Line({{100, 157}, {92, 157}}, 1.8, kWrinkle),
                                           Line({{100, 164}, {93, 168}}, 1.8, kWrinkle)})));
    // Laugh lines.
    parts.push_back(FacePart(3, BothSides({Line({{134, 192}, {124, 206}, {126, 222}}, 2.4, kWrinkle)})));
    // Bags under the eyes.
    parts.push_back(FacePart(4, BothSides({Line({{110, 172}, {122, 176}, {134, 172}}, 2.0, kWrinkle)})));
    // Frown lines between the brows.
    parts.push_back(FacePart(
        5, {Line({{144, 128}, {143, 142}}, 2.2, kWrinkle), Line({{156, 128}, {157, 142}}, 2.2, kWrinkle)}));
    // Cheek creases of an older face.
    parts.push_back(FacePart(6, BothSides({Line({{96, 190}, {100, 210}, {110, 226}}, 2.0, kWrinkle),
                                           Line({{128, 236}, {138, 242}}, 1.8, kWrinkle)})));
    return parts;
}

std::vector<PartDesign> Moles() {
    std::vector<PartDesign> parts;
    // Each entry is x, y and radius. The ellipse is slightly flattened, 2.6 wide by 2.34 high for
    // the second one, and the gradient centre sits 1 unit up and left to make the mole look
    // raised.
    const std::array<std::array<qreal, 3>, 4> places{
        {{184, 204, 3.2}, {166, 228, 2.6}, {112, 190, 3.6}, {156, 240, 2.8}}};
    int fileNo = 1;
    for (const auto& [x, y, r] : places) {
        parts.push_back(FacePart(
            fileNo++, {Outlined(Ellipse({x, y}, r, r * 0.9),
                                RadialGradient({x - 1, y - 1}, r, QColor(120, 78, 58), QColor(70, 42, 30)),
                                QColor(60, 36, 26), 1.0)}));
    }
    return parts;
}

namespace {

// Outlines the viewer's left half, whose inner edge lies on x = 150 from y = 203 to 211, so the
// mirrored half joins it there. droop lowers the outer end, while curl lifts it and stretches it
// outwards. Moustache(26, 0, 8) puts the tip at x = 119.2, y = 193.2; Moustache(22, 2, 0) leaves
// it at 128, 208.
Drawing Moustache(qreal halfWidth, qreal droop, qreal curl) {
    const QPainterPath half = SmoothClosed({{150, 203},
                                            {150 - halfWidth * 0.5, 202},
                                            {150 - halfWidth, 210 + droop - curl},
                                            {150 - halfWidth - curl * 0.6, 206 + droop - curl * 1.6},
                                            {150 - halfWidth * 0.9, 214 + droop},
                                            {150 - halfWidth * 0.4, 213},
                                            {150, 211}});
    Drawing d{
        Outlined(half, VerticalGradient(200, 216, kBeard.lighter(140), kBeard), kBeard.darker(160), 1.6)};
    return BothSides(d);
}

// A beard round the jaw with the mouth left free.
Drawing FullBeard(qreal length, bool withMoustache) {
    // The half outline goes from the top centre down the viewer's right side to the chin. length
    // lowers the chin fully and the points beside it by 0.6 of that: 12 gives 262 and 263.2, 40
    // gives 290 and 280.
    QPainterPath beard = SymmetricClosed({{150, 198},
                                          {176, 196},
                                          {214, 170},
                                          {222, 200},
                                          {204, 240},
                                          {174, 256 + length * 0.6},
                                          {150, 250 + length}},
                                         150);
    QPainterPath mouth;
    // The opening spans x 126 to 174 and y 210 to 234. It is cut out of the path before outlining,
    // so its rim gets the beard's outline as well.
    mouth.addEllipse(QPointF(150, 222), 24, 12);
    beard = beard.subtracted(mouth);
    Drawing d{Outlined(beard, VerticalGradient(190, 260 + length, kBeard.lighter(150), kBeard),
                       kBeard.darker(160), 1.8)};
    // Seven strands start at y = 236, just below the mouth opening, and draw together slightly
    // towards the chin: the outermost go from 42 to 39 units off the centre.
    for (int i = -3; i <= 3; ++i) {
        d.push_back(
            Line({{150 + i * 14.0, 236}, {150 + i * 13.0, 246 + length * 0.7}}, 1.6, kBeard.darker(130)));
    }
    if (withMoustache) {
        // Added last so that the moustache covers the upper edge of the beard.
        Append(d, Moustache(24, 2, 0));
    }
    return d;
}

} // namespace

std::vector<PartDesign> Beards() {
    std::vector<PartDesign> parts;
    parts.push_back(FacePart(1, Moustache(22, 2, 0)));
    parts.push_back(FacePart(2, Moustache(26, 0, 8)));
    parts.push_back(FacePart(3, FullBeard(12, true)));
    Drawing goatee{
        Outlined(SmoothClosed({{150, 232}, {164, 236}, {160, 256}, {150, 262}, {140, 256}, {136, 236}}),
                 VerticalGradient(230, 262, kBeard.lighter(140), kBeard), kBeard.darker(160), 1.6)};
    parts.push_back(FacePart(4, goatee));
    Drawing stubble;
    // Dots lie on a grid of 6 rows by 17 columns, with odd rows shifted by 4 so that they do not
    // line up in columns.
    for (int row = 0; row < 6; ++row) {
        for (int col = -8; col <= 8; ++col) {
            const qreal x = 150 + col * 8.5 + (row % 2) * 4;
            const qreal y = 206 + row * 8 + std::abs(col) * -1.5;
            // Tests y before the drawing step adds 2.2 per column, so a dot ends up lower than the
            // value tested. Row 2, column 2 has x = 167 and y = 219 and is left out.
            if (y > 214 && y < 230 && std::abs(x - 150) < 26) {
                continue; // the mouth
            }
            // Narrows the stubble towards the chin. Row 0 reaches 68 units to each side, so column
            // 8 at exactly 68 is kept, while row 5 stops at 48.
            if (std::abs(x - 150) > 68 - row * 4) {
                continue;
            }
            stubble.push_back(Shape{Ellipse({x, y + std::abs(col) * 2.2}, 1.3, 1.3),
                                    QBrush(QColor(96, 80, 72)), Qt::NoPen});
        }
    }
    parts.push_back(FacePart(5, stubble));
    parts.push_back(FacePart(6, FullBeard(40, true)));
    Drawing chevron = Moustache(20, 6, 0);
    chevron.push_back(Outlined(SmoothClosed({{142, 234}, {158, 234}, {154, 246}, {146, 246}}), QBrush(kBeard),
                               kBeard.darker(160), 1.4));
    parts.push_back(FacePart(7, chevron));
    Drawing fuManchu = Moustache(18, 2, 0);
    // The long ends start at (132, 212), which is an outline point of a moustache with half width
    // 18 and droop 2. Changing those arguments means moving this start too.
    Append(fuManchu, BothSides({Line({{132, 212}, {128, 236}, {130, 258}}, 4.0, kBeard)}));
    parts.push_back(FacePart(8, fuManchu));
    return parts;
}

namespace {

// Two mirrored curves join at the lower tip, 0.9 s below c, and at the notch, 0.35 s above it.
// Size 9 puts them 8.1 below and 3.15 above.
QPainterPath HeartPath(QPointF c, qreal s) {
    QPainterPath p;
    p.moveTo(c + QPointF(0, s * 0.9));
    p.cubicTo(c + QPointF(-s * 1.2, s * 0.1), c + QPointF(-s * 0.8, -s * 0.9), c + QPointF(0, -s * 0.35));
    p.cubicTo(c + QPointF(s * 0.8, -s * 0.9), c + QPointF(s * 1.2, s * 0.1), c + QPointF(0, s * 0.9));
    p.closeSubpath();
    return p;
}

} // namespace

std::vector<PartDesign> OptionParts() {
    std::vector<PartDesign> parts;
    const QColor blush(246, 150, 150);
    parts.push_back(
        FacePart(1, BothSides({Shape{Ellipse({108, 196}, 14, 8),
                                     RadialGradient({108, 196}, 14, blush, QColor(248, 180, 170)), Qt::NoPen},
                               Line({{100, 194}, {104, 198}}, 1.4, QColor(220, 100, 100)),
                               Line({{108, 194}, {112, 198}}, 1.4, QColor(220, 100, 100))})));
    const QColor drop(120, 190, 240);
    parts.push_back(FacePart(
        2,
        {Outlined(SmoothClosed({{214, 104}, {222, 120}, {218, 130}, {210, 130}, {206, 120}}),
                  RadialGradient({212, 122}, 12, QColor(220, 240, 255), drop), QColor(40, 100, 170), 1.8)}));
    parts.push_back(
        FacePart(3, BothSides({Outlined(SmoothClosed({{112, 170}, {117, 190}, {112, 200}, {107, 190}}),
                                        VerticalGradient(170, 200, QColor(230, 245, 255), drop),
                                        QColor(40, 100, 170), 1.4)})));
    QPainterPath plaster;
    // Plaster and pad are drawn around the origin so that the rotation below turns them about
    // their own middle.
    plaster.addRoundedRect(QRectF(-18, -7, 36, 14), 6, 6);
    Drawing bandAid{Outlined(plaster, QBrush(QColor(240, 196, 150)), QColor(150, 100, 70), 1.6)};
    QPainterPath pad;
    pad.addRect(QRectF(-7, -5, 14, 10));
    bandAid.push_back(Outlined(pad, QBrush(QColor(250, 230, 210)), QColor(180, 130, 100), 1.0));
    // Qt applies the rotation first and the translation second, in spite of the reading order. The
    // plaster tilts with its right end up and then moves to (190, 196); with the calls swapped,
    // the offset would be rotated too.
    parts.push_back(FacePart(4, Transformed(bandAid, QTransform().translate(190, 196).rotate(-25))));
    Drawing freckles;
    for (const QPointF& p :
         {QPointF(104, 184), QPointF(112, 180), QPointF(110, 190), QPointF(120, 186), QPointF(100, 192)}) {
        freckles.push_back(Shape{Ellipse(p, 1.7, 1.5), QBrush(QColor(190, 120, 80)), Qt::NoPen});
    }
    parts.push_back(FacePart(5, BothSides(freckles)));
    Drawing anger;
    for (int i = 0; i < 4; ++i) {
        // One arm is added before each quarter turn of everything collected so far. After four
        // passes the arms have turned by 360, 270, 180 and 90 degrees, which makes a four-armed
        // mark around the origin.
        anger.push_back(Line({{6, 2}, {2, 6}, {2, 12}}, 3.2, QColor(220, 40, 40)));
        anger = Transformed(anger, QTransform().rotate(90));
    }
    parts.push_back(FacePart(6, Transformed(anger, QTransform().translate(196, 96))));
    parts.push_back(
        FacePart(7, {Outlined(HeartPath({196, 194}, 9),
                              RadialGradient({193, 190}, 10, QColor(255, 150, 180), QColor(230, 50, 100)),
                              QColor(150, 20, 60), 1.4)}));
    // The patch is centred at y = 158, the height used for the eyes, and its gradient covers
    // exactly its 15 units above and below. The two straps start at the patch and are drawn over
    // it.
    Drawing patch{Outlined(Ellipse({178, 158}, 19, 15),
                           VerticalGradient(143, 173, QColor(60, 60, 60), QColor(16, 16, 16)),
                           QColor(10, 10, 10), 1.6),
                  Line({{160, 150}, {120, 118}, {86, 120}}, 2.4, QColor(20, 20, 20)),
                  Line({{196, 150}, {214, 140}}, 2.4, QColor(20, 20, 20))};
    parts.push_back(FacePart(8, patch));
    return parts;
}

} // namespace partsgen
