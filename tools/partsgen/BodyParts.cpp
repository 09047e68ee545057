/*
 * Designs the clothed human bodies and the animal bodies as lists of vector shapes on the tall
 * canvas. The shapes of a drawing are listed from back to front, so the order of the push_back
 * calls decides what covers what. A human body usually starts as neck plus torso and gains
 * collars, openings and trimmings on top, while the animal bodies come from one loop over a colour
 * table. Coordinates are picture pixels, and the figures are built around the centre line x = 150.
 */
#include "Colours.h"
#include "Designs.h"

#include <cmath>

namespace partsgen {

namespace {

// Takes everything from FacePart and then replaces the canvas, so the assignment has to follow
// that call.
PartDesign FigurePart(int fileNo, Drawing drawing) {
    PartDesign design = FacePart(fileNo, std::move(drawing));
    design.canvas = kTallCanvas;
    return design;
}

// The neck, a little shaded, reaching up under the chin.
Shape Neck() {
    return Outlined(SmoothClosed({{130, 226}, {170, 226}, {172, 276}, {150, 284}, {128, 276}}),
                    VerticalGradient(226, 284, kSkinShade.darker(108), kSkinShade), kSkinLine, 2.2);
}

// Shoulders and chest; `neckline` is how deep the opening at the neck goes.
QPainterPath Torso(qreal shoulder = 124) {
    // Only the right half is listed, and it is mirrored about x = 150. `shoulder` is the distance
    // from the centre line to the shoulder edge: the default 124 puts that edge at x 274. The path
    // runs on to y 420, below the 395 pixel picture, so its bottom outline is not visible.
    return SymmetricClosed({{150, 268},
                            {184, 266},
                            {150 + shoulder * 0.85, 282},
                            {150 + shoulder, 322},
                            {150 + shoulder + 4, 420},
                            {150, 420}},
                           150);
}

// The gradient runs between fixed heights, not those of the path, so garments of different cut are
// shaded alike. Highlight, shadow and outline all derive from the one colour given.
Shape Cloth(const QPainterPath& path, const QColor& colour) {
    return Outlined(path, VerticalGradient(260, 395, colour.lighter(118), colour.darker(108)),
                    colour.darker(230), 2.4);
}

Drawing Collar(const QColor& colour) {
    Drawing d{Outlined(SmoothClosed({{150, 296}, {128, 270}, {118, 262}, {136, 268}, {150, 280}}),
                       QBrush(colour), colour.darker(200), 1.8)};
    // The mirrored copy is made from the single left half before it is added, so the result is
    // exactly two shapes; the inner corner at x 128 gets its counterpart at x 172.
    Append(d, MirroredX(d, 150));
    return d;
}

// `depth` is measured down from y 266, so the suit's 70 puts the point at y 336 and the pilot's 50
// at y 316.
Shape VOpening(qreal depth, const QBrush& fill, const QColor& line) {
    return Outlined(SmoothClosed({{126, 266}, {174, 266}, {150, 266 + depth}}), fill, line, 2.0);
}

// The neck reaches down to y 284 and the torso starts near y 266, so the torso must come second to
// cover the lower end of the neck. Every human garment except the dress starts from this.
Drawing Body(const QColor& colour) {
    return {Neck(), Cloth(Torso(), colour)};
}

} // namespace

// The thousands in a part number select its sub-category, as the headings below show, so a new
// garment needs a number inside the right range. Parts are added in ascending number, and all
// numbers have to stay within 1000 to 9000, which the database test checks.
std::vector<PartDesign> Bodies() {
    std::vector<PartDesign> parts;
    // 1000s: upper body. Suit and tie.
    Drawing suit = Body(QColor(50, 60, 90));
    // Shirt front, tie and collar go on in this order: the tie lies over the opening and the
    // collar over the top of the tie.
    suit.push_back(VOpening(70, QBrush(kWhite), QColor(120, 120, 130)));
    suit.push_back(Outlined(SmoothClosed({{146, 276}, {154, 276}, {158, 328}, {150, 340}, {142, 328}}),
                            QBrush(QColor(200, 40, 50)), QColor(110, 20, 30), 1.6));
    Append(suit, Collar(kWhite));
    parts.push_back(FigurePart(1001, suit));
    Drawing sweater = Body(QColor(70, 150, 90));
    sweater.push_back(Stroke(SmoothOpen({{126, 268}, {150, 286}, {174, 268}}), 8, QColor(50, 120, 70)));
    parts.push_back(FigurePart(1002, sweater));
    Drawing tee = Body(QColor(240, 200, 60));
    tee.push_back(
        Outlined(Ellipse({150, 340}, 18, 18), QBrush(QColor(240, 110, 60)), QColor(150, 60, 20), 2));
    parts.push_back(FigurePart(1003, tee));
    // 1801-2000: everyday. Polo shirt, hoodie.
    Drawing polo = Body(QColor(90, 160, 220));
    // The collar has the colour of the shirt, so its darker outline is what sets it apart.
    Append(polo, Collar(QColor(90, 160, 220)));
    polo.push_back(Stroke(SmoothOpen({{150, 284}, {150, 318}}), 2, QColor(40, 90, 150)));
    parts.push_back(FigurePart(1801, polo));
    Drawing hoodie = Body(QColor(150, 150, 160));
    hoodie.push_back(
        Outlined(SmoothClosed({{104, 270}, {150, 292}, {196, 270}, {186, 300}, {150, 312}, {114, 300}}),
                 QBrush(QColor(130, 130, 140)), QColor(70, 70, 80), 2));
    // The two cords hang 12 pixels either side of the centre line.
    for (qreal x : {138.0, 162.0}) {
        hoodie.push_back(Stroke(SmoothOpen({{x, 300}, {x, 340}}), 2.4, kWhite));
    }
    parts.push_back(FigurePart(1802, hoodie));
    // 2001-3000: sport. Striped jersey.
    Drawing jersey = Body(QColor(230, 230, 240));
    // The same default outline that Body() has just drawn, kept for cutting the stripes and for
    // the outline added after them.
    const QPainterPath torso = Torso();
    for (int i = 0; i < 5; ++i) {
        QPainterPath stripe;
        // Stripes start at x 20, 80, 140, 200 and 260 and are 26 wide. They are plain rectangles,
        // so the intersection trims them to the torso; the last would otherwise reach x 286, past
        // its edge.
        stripe.addRect(QRectF(20 + i * 60, 250, 26, 160));
        jersey.push_back(Shape{stripe.intersected(torso), QBrush(QColor(40, 140, 70)), Qt::NoPen});
    }
    // The stripes cover the inner part of the outline made by Cloth(), so the outline is drawn
    // again without a fill.
    jersey.push_back(Shape{torso, Qt::NoBrush, QPen(QColor(40, 60, 50), 2.4)});
    jersey.push_back(Stroke(SmoothOpen({{126, 268}, {150, 290}, {174, 268}}), 5, QColor(40, 140, 70)));
    parts.push_back(FigurePart(2001, jersey));
    Drawing gi = Body(QColor(248, 248, 244));
    gi.push_back(Stroke(SmoothOpen({{126, 266}, {170, 340}}), 10, QColor(230, 230, 224)));
    // This edge ends at (150, 306), about where the wide band crosses the centre line, so it
    // appears to tuck under it. The thin line along the band itself comes last.
    gi.push_back(Stroke(SmoothOpen({{174, 266}, {150, 306}}), 3, QColor(160, 160, 150)));
    gi.push_back(Stroke(SmoothOpen({{126, 266}, {170, 340}}), 2, QColor(160, 160, 150)));
    parts.push_back(FigurePart(2002, gi));
    // 3001-4000: vehicles. Pilot.
    Drawing pilot = Body(QColor(30, 40, 80));
    pilot.push_back(VOpening(50, QBrush(kWhite), QColor(120, 120, 130)));
    pilot.push_back(Outlined(SmoothClosed({{180, 312}, {208, 306}, {214, 312}, {186, 318}}),
                             QBrush(QColor(230, 190, 60)), QColor(140, 100, 20), 1.4));
    // One bar on each shoulder, 86 pixels from the centre line and 32 long.
    for (qreal x : {64.0, 236.0}) {
        pilot.push_back(Stroke(SmoothOpen({{x - 16, 290}, {x + 16, 290}}), 4, QColor(230, 190, 60)));
    }
    parts.push_back(FigurePart(3001, pilot));
    // 5001-6000: shop staff. Apron, chef.
    Drawing apron = Body(QColor(250, 250, 250));
    apron.push_back(Outlined(SmoothClosed({{112, 300}, {188, 300}, {196, 420}, {104, 420}}),
                             QBrush(QColor(60, 120, 80)), QColor(30, 70, 40), 2));
    // QPainterPath has no constructor taking a rectangle, hence the lambda. The pocket spans x 130
    // to 170, centred on the apron.
    apron.push_back(Outlined(QPainterPath([] {
                                 QPainterPath p;
                                 p.addRect(130, 330, 40, 26);
                                 return p;
                             }()),
                             QBrush(QColor(50, 100, 66)), QColor(30, 70, 40), 1.6));
    parts.push_back(FigurePart(5001, apron));
    Drawing chef = Body(QColor(252, 252, 252));
    // Gives six buttons: rows at y 300, 326 and 352, with columns 16 pixels either side of the
    // centre.
    for (int row = 0; row < 3; ++row) {
        for (qreal x : {134.0, 166.0}) {
            chef.push_back(Outlined(Ellipse({x, 300.0 + row * 26}, 4, 4), QBrush(QColor(200, 200, 210)),
                                    QColor(110, 110, 120), 1));
        }
    }
    chef.push_back(Stroke(SmoothOpen({{122, 270}, {150, 280}, {178, 270}}), 6, QColor(220, 60, 60)));
    parts.push_back(FigurePart(5002, chef));
    // 6001-7000: women's. Dress with a necklace, blouse with a ribbon.
    Drawing dress{
        Neck(),
        Cloth(SymmetricClosed({{150, 284}, {170, 280}, {196, 270}, {262, 296}, {276, 420}, {150, 420}}, 150),
              QColor(220, 90, 130))};
    // Seven beads, 8 pixels apart, rising 2.5 for each step from the middle: the centre one is at
    // (150, 290) and the outermost at y 282.5, which makes the chain hang.
    for (int i = -3; i <= 3; ++i) {
        dress.push_back(Outlined(Ellipse({150 + i * 8.0, 290 - std::abs(i) * 2.5}, 3.4, 3.4), QBrush(kWhite),
                                 QColor(160, 160, 170), 1));
    }
    parts.push_back(FigurePart(6001, dress));
    Drawing blouse = Body(QColor(250, 240, 230));
    Append(blouse, Collar(QColor(250, 240, 230)));
    // The two loops of the ribbon meet at (150, 290).
    blouse.push_back(Outlined(SmoothClosed({{150, 290}, {128, 278}, {126, 302}}), QBrush(QColor(200, 40, 60)),
                              QColor(110, 20, 30), 1.6));
    blouse.push_back(Outlined(SmoothClosed({{150, 290}, {172, 278}, {174, 302}}), QBrush(QColor(200, 40, 60)),
                              QColor(110, 20, 30), 1.6));
    parts.push_back(FigurePart(6002, blouse));
    // 7001-8000: other. Yukata.
    Drawing yukata = Body(QColor(60, 80, 140));
    yukata.push_back(Stroke(SmoothOpen({{126, 266}, {174, 350}}), 6, QColor(240, 240, 240)));
    // Stops at (150, 308), which lies exactly on the straight line between the ends of the first
    // band, so the two bands meet there without crossing.
    yukata.push_back(Stroke(SmoothOpen({{174, 266}, {150, 308}}), 6, QColor(240, 240, 240)));
    for (const QPointF& p : {QPointF(80, 330), QPointF(210, 350), QPointF(110, 380), QPointF(236, 310)}) {
        yukata.push_back(Shape{Ellipse(p, 7, 7), QBrush(QColor(240, 200, 220)), Qt::NoPen});
    }
    parts.push_back(FigurePart(7001, yukata));
    // 8001-9000: children. Sailor collar, overalls.
    Drawing sailor = Body(QColor(250, 250, 250));
    // The left collar flap; the next shape is its mirror image, and both meet the knot at (150,
    // 318).
    sailor.push_back(Outlined(SmoothClosed({{150, 318}, {100, 272}, {60, 290}, {96, 316}}),
                              QBrush(QColor(40, 60, 130)), QColor(20, 30, 70), 1.8));
    sailor.push_back(Outlined(SmoothClosed({{150, 318}, {200, 272}, {240, 290}, {204, 316}}),
                              QBrush(QColor(40, 60, 130)), QColor(20, 30, 70), 1.8));
    sailor.push_back(Outlined(SmoothClosed({{150, 318}, {136, 334}, {150, 328}, {164, 334}}),
                              QBrush(QColor(220, 40, 50)), QColor(110, 20, 30), 1.6));
    parts.push_back(FigurePart(8001, sailor));
    Drawing overalls = Body(QColor(240, 90, 80));
    for (int i = 0; i < 4; ++i) {
        QPainterPath stripe;
        // Stripes begin at y 290, 316, 342 and 368 across the full width and are trimmed to the
        // torso.
        stripe.addRect(QRectF(0, 290 + i * 26, 300, 10));
        overalls.push_back(Shape{stripe.intersected(Torso()), QBrush(kWhite), Qt::NoPen});
    }
    // Added after the stripes so that the bib hides them.
    overalls.push_back(Outlined(SmoothClosed({{112, 330}, {188, 330}, {196, 420}, {104, 420}}),
                                QBrush(QColor(70, 110, 190)), QColor(30, 50, 110), 2));
    // The straps run to y 334, slightly over the bib's top edge at 330, and each button then
    // covers the joint.
    for (qreal x : {118.0, 182.0}) {
        overalls.push_back(Stroke(SmoothOpen({{x, 272}, {x, 334}}), 9, QColor(70, 110, 190)));
        overalls.push_back(
            Outlined(Ellipse({x, 330}, 4, 4), QBrush(QColor(240, 200, 60)), QColor(140, 100, 20), 1));
    }
    parts.push_back(FigurePart(8002, overalls));
    return parts;
}

std::vector<PartDesign> AnimalBodies() {
    // The two colours that tell one animal from another; outlines and shading are derived from
    // them.
    struct Suit {
        QColor fur;
        QColor belly;
    };
    const std::vector<Suit> suits{
        {QColor(150, 96, 56), QColor(230, 190, 150)},  {QColor(150, 150, 160), QColor(240, 240, 240)},
        {QColor(40, 40, 50), QColor(250, 250, 250)},   {QColor(90, 180, 80), QColor(220, 240, 170)},
        {QColor(250, 210, 60), QColor(255, 240, 170)}, {QColor(250, 250, 250), QColor(40, 40, 50)}};
    std::vector<PartDesign> parts;
    // Numbers follow the order of the table, and the extras below are tied to 2 and 5. Inserting
    // or moving a row would give those extras to another animal.
    int fileNo = 1;
    for (const Suit& suit : suits) {
        // Starts at y 236, higher than the human torso, and has no separate neck. It too runs past
        // the bottom of the picture.
        const QPainterPath body =
            SymmetricClosed({{150, 236}, {196, 240}, {244, 280}, {262, 340}, {258, 420}, {150, 420}}, 150);
        Drawing d{Outlined(body, VerticalGradient(236, 395, suit.fur.lighter(115), suit.fur),
                           suit.fur.darker(250), 2.6),
                  Outlined(Ellipse({150, 350}, 58, 70), QBrush(suit.belly), suit.fur.darker(160), 1.6)};
        for (qreal x : {64.0, 236.0}) {
            d.push_back(Outlined(Ellipse({x, 360}, 24, 30), QBrush(suit.fur), suit.fur.darker(250), 2.2));
        }
        if (fileNo == 2) { // tabby stripes
            for (qreal x : {88.0, 212.0}) {
                d.push_back(
                    Tapered(SmoothOpen({{x - 10, 290}, {x, 300}, {x + 10, 292}}), 4, suit.fur.darker(160)));
            }
        }
        if (fileNo == 5) { // a chick's little wings
            d.push_back(Outlined(SmoothClosed({{150, 252}, {142, 262}, {158, 262}}),
                                 QBrush(QColor(240, 140, 40)), QColor(150, 80, 20), 1.4));
        }
        // The number goes up only here, after both checks have used its current value.
        parts.push_back(FigurePart(fileNo++, d));
    }
    return parts;
}

} // namespace partsgen
