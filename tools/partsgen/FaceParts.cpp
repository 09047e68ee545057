/*
 * Provides the two helpers that wrap drawings into numbered parts, and draws the face contours,
 * ears and noses. Each of these three families has a table of twelve shapes, and its public
 * function turns the rows into parts numbered from 1 in table order. FacePart fills in a single
 * design, while AddPair measures two halves, moves the left one into place and links each to the
 * other as its companion. Contours and ears are symmetric about kFaceX; a nose may be lopsided.
 */
#include "Colours.h"
#include "Designs.h"
#include "PartRender.h"
#include "common/PartsTable.h"

#include <array>

namespace partsgen {

// The number is narrowed to 16 bits, so it must not exceed 32767. All other fields keep their
// defaults; AddPair sets the pair fields afterwards.
PartDesign FacePart(int fileNo, Drawing drawing) {
    PartDesign design;
    design.fileNo = static_cast<int16_t>(fileNo);
    design.drawing = std::move(drawing);
    return design;
}

// right is the viewer's right half and stays where it is; only left moves, and only sideways.
// Swapping the arguments would shift the wrong half and store both in the wrong lists.
void AddPair(PairDesigns& pairs, int fileNo, const Drawing& right, const Drawing& left) {
    // The left half is moved so that its middle lies the full-size pair offset left of the
    // right half's middle: then it fits the box its rows take from the right part.
    const QRectF rightExtent = MaskExtent(Render(right, kFaceCanvas).mask);
    const QRectF leftExtent = MaskExtent(Render(left, kFaceCanvas).mask);
    // The extents come from the rendered masks, so they measure what is really drawn, including
    // line widths. If both middles lie b units nearer the face centre than half the offset, as the
    // mirrored halves of a pair can, the shift is -2b.
    const qreal shift = rightExtent.center().x() - common::kPartnerOffsetFull - leftExtent.center().x();
    const Drawing placedLeft = Transformed(left, QTransform::fromTranslate(shift, 0));
    PartDesign r = FacePart(fileNo, right);
    // Each half carries the other in its final position: the left design holds the unmoved right
    // drawing, and the right one holds the shifted left drawing, not the original.
    r.companion = placedLeft;
    PartDesign l = FacePart(fileNo, placedLeft);
    l.companion = right;
    l.leftPartner = true;
    pairs.right.push_back(r);
    pairs.left.push_back(l);
}

namespace {

// Half widths are measured from kFaceX and the y values are absolute. The outline visits them from
// top to bottom, so top, cheekY, jawY and bottom have to increase in that order.
struct ContourShape {
    qreal cheekHalfWidth;
    qreal jawHalfWidth;
    qreal chinHalfWidth;
    qreal top;
    qreal bottom;
    qreal cheekY;
    qreal jawY;
};

// Standard oval first: it is the face a new portrait starts with.
constexpr std::array<ContourShape, 12> kContours{{
    {72, 58, 22, 80, 250, 155, 215},
    {78, 70, 34, 82, 246, 160, 215},
    {66, 52, 20, 74, 258, 152, 218},
    {74, 70, 40, 80, 248, 150, 228},
    {76, 50, 10, 80, 252, 148, 212},
    {70, 61, 28, 78, 252, 172, 226},
    {82, 77, 42, 84, 248, 172, 222},
    {62, 48, 17, 80, 250, 150, 212},
    {76, 67, 36, 88, 244, 166, 218},
    {70, 73, 38, 80, 250, 160, 232},
    {78, 53, 15, 80, 252, 144, 210},
    {68, 57, 26, 76, 260, 150, 222},
}};

} // namespace

std::vector<PartDesign> Contours() {
    std::vector<PartDesign> parts;
    int fileNo = 1;
    for (const ContourShape& c : kContours) {
        const qreal x = kFaceX;
        const QPainterPath face =
            SymmetricClosed({{x, c.top},
                             {x + c.cheekHalfWidth * 0.62, c.top + 10},
                             {x + c.cheekHalfWidth * 0.94, c.top + (c.cheekY - c.top) * 0.5},
                             {x + c.cheekHalfWidth, c.cheekY},
                             {x + c.jawHalfWidth, c.jawY},
                             {x + c.chinHalfWidth, c.bottom - 5},
                             {x, c.bottom}},
                            x);
        // The outline is filled first because the shade line added next runs inside it, 12 units
        // above the bottom at its ends and 6 in the middle.
        Drawing d{Outlined(face, SkinBrush(), kSkinLine, 2.6)};
        // A soft shade under the chin line gives the face some depth.
        d.push_back(Tapered(SmoothOpen({{x - c.chinHalfWidth - 6, c.bottom - 12},
                                        {x, c.bottom - 6},
                                        {x + c.chinHalfWidth + 6, c.bottom - 12}}),
                            2.2, kSkinShade));
        parts.push_back(FacePart(fileNo++, d));
    }
    return parts;
}

namespace {

// Describes the ear on the viewer's left; all y values are absolute. A larger lobe moves the lower
// rim points towards the face: with 14 they lie 14 and 22 units in from the outer edge.
struct EarShape {
    qreal outer;  // how far the ear reaches out from the face centre
    qreal top;    // top of the ear
    qreal bottom; // bottom of the lobe
    qreal point;  // > 0: a pointed tip this far above the top
    qreal lobe;   // roundness of the lobe
};

constexpr std::array<EarShape, 12> kEars{{
    {90, 142, 190, 0, 8},
    {94, 136, 196, 0, 10},
    {86, 146, 184, 0, 6},
    {92, 134, 190, 26, 6},
    {98, 140, 194, 0, 12},
    {88, 150, 192, 0, 11},
    {96, 132, 186, 0, 7},
    {90, 140, 200, 0, 14},
    {100, 138, 184, 14, 5},
    {88, 138, 188, 0, 4},
    {104, 142, 196, 0, 9},
    {92, 130, 194, 40, 7},
}};

Drawing LeftEar(const EarShape& e) {
    const qreal outerX = kFaceX - e.outer;
    // The inner edge is the same for all ears and lies 56 units from the centre, inside even the
    // narrowest cheek in kContours, which is 62. A narrower face or a smaller value here could
    // open a gap between ear and face.
    const qreal innerX = kFaceX - 56;
    const qreal mid = (e.top + e.bottom) / 2;
    std::vector<QPointF> rim{{innerX, e.top + 4}, {outerX + 10, e.top - 2}};
    // The tip has to be inserted here, between the upper edge and the outer rim, because the
    // points run round the ear in order. The fourth ear, with top 134 and point 26, gets its tip
    // at y = 108.
    if (e.point > 0) {
        rim.push_back({outerX - 6, e.top - e.point});
    }
    rim.insert(rim.end(), {{outerX, mid - 6},
                           {outerX + 3, mid + 10},
                           {outerX + e.lobe, e.bottom - 2},
                           {outerX + e.lobe + 8, e.bottom},
                           {innerX, e.bottom - 8}});
    Drawing d{Outlined(SmoothClosed(rim), SkinBrush(), kSkinLine, 2.4)};
    // The inner fold follows the rim at a distance of 7 to 12 units in its upper part and takes in
    // the lobe at the end, so it moves along with every ear shape.
    d.push_back(Tapered(SmoothOpen({{outerX + 12, e.top + 8},
                                    {outerX + 7, mid - 4},
                                    {outerX + 10, mid + 10},
                                    {outerX + e.lobe + 6, e.bottom - 10}}),
                        2.6, kSkinLine));
    d.push_back(Tapered(SmoothOpen({{outerX + 15, mid - 8}, {outerX + 19, mid + 2}, {outerX + 15, mid + 10}}),
                        2.0, kSkinShade.darker(115)));
    return d;
}

} // namespace

std::vector<PartDesign> Ears() {
    std::vector<PartDesign> parts;
    int fileNo = 1;
    for (const EarShape& e : kEars) {
        Drawing d = LeftEar(e);
        // The mirrored copy is complete before Append changes d, so the ear is doubled exactly
        // once.
        Append(d, MirroredX(d, kFaceX));
        parts.push_back(FacePart(fileNo++, d));
    }
    return parts;
}

namespace {

enum class NoseStyle { Side, Button, Triangle, Long, Hook, Wide, Dots, Angle, Round, Point, Upturned, Wings };

// top shapes the lines of only some styles. For Button, Wide, Dots, Round and Upturned it merely
// sets the height of the skin patch, and Dots uses halfWidth for the patch alone.
struct NoseShape {
    NoseStyle style;
    qreal top;
    qreal bottom;
    qreal halfWidth;
};

constexpr std::array<NoseShape, 12> kNoses{{
    {NoseStyle::Side, 170, 199, 11},
    {NoseStyle::Button, 182, 200, 10},
    {NoseStyle::Triangle, 172, 200, 12},
    {NoseStyle::Long, 160, 204, 11},
    {NoseStyle::Hook, 166, 202, 12},
    {NoseStyle::Wide, 178, 201, 17},
    {NoseStyle::Dots, 190, 200, 8},
    {NoseStyle::Angle, 172, 198, 10},
    {NoseStyle::Round, 176, 203, 14},
    {NoseStyle::Point, 168, 200, 9},
    {NoseStyle::Upturned, 178, 198, 11},
    {NoseStyle::Wings, 170, 202, 16},
}};

Shape Nostril(qreal x, qreal y, qreal rx, qreal ry) {
    return Shape{Ellipse({x, y}, rx, ry), QBrush(QColor(112, 62, 44)), Qt::NoPen};
}

// Starts with a skin patch reaching 3 units beyond the shape's half width and height, then adds
// the lines of the style. Lines are placed relative to the nose bottom, so moving bottom moves the
// tip and the nostrils together.
Drawing Nose(const NoseShape& n) {
    const qreal x = kFaceX;
    const qreal w = n.halfWidth;
    // Skin under the lines, the same tone as the face, so only the lines show.
    Drawing d{Shape{Ellipse({x, (n.top + n.bottom) / 2}, w + 3, (n.bottom - n.top) / 2 + 3), SkinBrush(),
                    Qt::NoPen}};
    const QColor line = kSkinLine;
    const qreal b = n.bottom;
    // There is no default case: a style added to the enum without a case here would give a bare
    // skin patch.
    switch (n.style) {
    case NoseStyle::Side:
        // With top 170, bottom 199 and half width 11 the bridge starts at x + 3, y = 170, runs out
        // to x + 11 at y = 195 and returns to x + 4 at y = 199.
        d.push_back(
            Tapered(SmoothOpen({{x + 3, n.top}, {x + 7, b - 12}, {x + w, b - 4}, {x + 4, b}}), 2.6, line));
        d.push_back(Nostril(x - 5, b - 3, 2.6, 1.6));
        break;
    case NoseStyle::Button:
        d.push_back(Tapered(
            SmoothOpen({{x - w, b - 8}, {x - w + 2, b - 1}, {x, b + 1}, {x + w - 2, b - 1}, {x + w, b - 8}}),
            2.6, line));
        d.push_back(Nostril(x - 4, b - 4, 2.2, 1.6));
        d.push_back(Nostril(x + 4, b - 4, 2.2, 1.6));
        break;
    case NoseStyle::Triangle:
        d.push_back(Tapered(SmoothOpen({{x, n.top}, {x - w + 2, b - 6}, {x - 3, b}}), 2.4, line));
        d.push_back(Tapered(SmoothOpen({{x + 3, b}, {x + w - 2, b - 4}}), 2.4, line));
        break;
    case NoseStyle::Long:
        d.push_back(
            Tapered(SmoothOpen({{x + 4, n.top}, {x + 6, b - 16}, {x + w, b - 4}, {x + 2, b}}), 2.6, line));
        d.push_back(Tapered(SmoothOpen({{x - w, b - 5}, {x - w + 3, b}, {x - 4, b}}), 2.2, line));
        break;
    case NoseStyle::Hook:
        d.push_back(Tapered(
            SmoothOpen({{x - 2, n.top}, {x + 6, n.top + 14}, {x + w, b - 6}, {x + 6, b + 1}, {x - 2, b - 4}}),
            2.8, line));
        d.push_back(Nostril(x - 7, b - 3, 2.6, 1.6));
        break;
    case NoseStyle::Wide:
        d.push_back(Tapered(SmoothOpen({{x - w, b - 10}, {x - w - 2, b - 2}, {x - 7, b}}), 2.6, line));
        d.push_back(Tapered(SmoothOpen({{x + w, b - 10}, {x + w + 2, b - 2}, {x + 7, b}}), 2.6, line));
        d.push_back(Nostril(x - 6, b - 3, 3, 1.8));
        d.push_back(Nostril(x + 6, b - 3, 3, 1.8));
        break;
    case NoseStyle::Dots:
        d.push_back(Nostril(x - 5, b - 4, 2.6, 2.2));
        d.push_back(Nostril(x + 5, b - 4, 2.6, 2.2));
        break;
    case NoseStyle::Angle:
        d.push_back(Tapered(SmoothOpen({{x + 2, n.top}, {x - w, b - 3}, {x + 4, b}}), 2.6, line));
        break;
    case NoseStyle::Round:
        // The ball of the nose is filled, so the nostrils must follow it or they would be partly
        // hidden.
        d.push_back(Outlined(Ellipse({x, b - 9}, w - 3, 8),
                             RadialGradient({x - 3, b - 12}, 12, kSkin, kSkinShade), line, 2.2));
        d.push_back(Nostril(x - 9, b - 4, 2.4, 1.6));
        d.push_back(Nostril(x + 9, b - 4, 2.4, 1.6));
        break;
    case NoseStyle::Point:
        d.push_back(
            Tapered(SmoothOpen({{x, n.top}, {x + 2, b - 10}, {x + w, b - 2}, {x + 2, b}}), 2.4, line));
        d.push_back(Tapered(SmoothOpen({{x - w + 2, b - 3}, {x - 4, b}}), 2.0, line));
        break;
    case NoseStyle::Upturned:
        d.push_back(
            Tapered(SmoothOpen({{x - w, b - 8}, {x - 3, b - 1}, {x + 3, b - 1}, {x + w, b - 8}}), 2.4, line));
        d.push_back(Nostril(x - 4, b - 6, 2.6, 2.2));
        d.push_back(Nostril(x + 4, b - 6, 2.6, 2.2));
        break;
    case NoseStyle::Wings:
        // Only one side of the bridge is drawn, while the two wings below mirror each other about
        // x.
        d.push_back(Tapered(SmoothOpen({{x - 4, n.top}, {x - 5, b - 14}}), 2.0, line));
        d.push_back(Tapered(SmoothOpen({{x - w + 4, b - 12}, {x - w, b - 4}, {x - w + 6, b}, {x - 4, b - 1}}),
                            2.6, line));
        d.push_back(Tapered(SmoothOpen({{x + w - 4, b - 12}, {x + w, b - 4}, {x + w - 6, b}, {x + 4, b - 1}}),
                            2.6, line));
        break;
    }
    return d;
}

} // namespace

std::vector<PartDesign> Noses() {
    std::vector<PartDesign> parts;
    int fileNo = 1;
    // The table position becomes the part number, so new noses belong at the end of kNoses.
    for (const NoseShape& n : kNoses) {
        parts.push_back(FacePart(fileNo++, Nose(n)));
    }
    return parts;
}

} // namespace partsgen
