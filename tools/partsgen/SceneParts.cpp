/*
 * Builds the wide-canvas parts, scenes, frames and speech balloons, as lists of shapes painted
 * first to last, so that later shapes cover earlier ones. Small helpers make single shapes, and a
 * seeded generator scatters repeated details over the canvas. Each finished list is wrapped with
 * its file number and the wide canvas size. Scenes begin with a gradient over the whole canvas,
 * while frames and balloons leave the rest unpainted, which becomes white in the mask. The number
 * and order of random draws are part of the result: one draw more or less moves everything drawn
 * after it from the same generator.
 */
#include "Colours.h"
#include "Designs.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>

namespace partsgen {

namespace {

// A small fixed pseudo-random sequence, so that scattered details land in the same places
// on every run.
class Scatter {
public:
    // Unsigned arithmetic wraps modulo 2^32, which puts neighbouring seeds far apart: seed 1
    // starts at 2654435762, seed 2 at 1013904227.
    explicit Scatter(uint32_t seed) : state_(seed * 2654435761u + 1) {}
    qreal Next(qreal low, qreal high) {
        // The state advances by the same step whatever range is asked for, so a caller can skip a
        // value by drawing and ignoring it.
        state_ = state_ * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves 24, and dividing by 2^24 gives a fraction from 0 up to
        // but not including 1, so `high` itself is not reached.
        return low + (high - low) * ((state_ >> 8) / 16777216.0);
    }
    // A point on the wide canvas. The two draws are separate statements: the order in which a
    // call's arguments are evaluated is the compiler's, and the database must not depend on it.
    QPointF Point() {
        const qreal x = Next(0, 575);
        const qreal y = Next(0, 395);
        return {x, y};
    }

private:
    uint32_t state_;
};

// `onTop` ends up in optionId1; the two frames pass 1 and the other parts built here keep 0. The
// canvas has to be set here because the shapes use coordinates up to 575 x 395.
PartDesign WidePart(int fileNo, Drawing drawing, int16_t onTop = 0) {
    PartDesign design = FacePart(fileNo, std::move(drawing));
    design.canvas = kWideCanvas;
    design.optionId1 = onTop;
    return design;
}

QPainterPath Area(qreal x, qreal y, qreal w, qreal h) {
    QPainterPath p;
    p.addRect(QRectF(x, y, w, h));
    return p;
}

// Covers the wide canvas exactly, so any drawing that contains it has a completely black mask.
Shape Sky(const QColor& top, const QColor& bottom) {
    return Shape{Area(0, 0, 575, 395), VerticalGradient(0, 395, top, bottom), Qt::NoPen};
}

// Corners alternate between the two radii: five points make ten corners, 36 degrees apart. The
// first one, at -90 degrees, points straight up because y grows downwards.
QPainterPath Star(QPointF c, qreal outer, qreal inner, int points = 5) {
    QPainterPath path;
    for (int i = 0; i < 2 * points; ++i) {
        const qreal a = -M_PI / 2 + i * M_PI / points;
        const qreal r = i % 2 == 0 ? outer : inner;
        const QPointF p = c + QPointF(std::cos(a) * r, std::sin(a) * r);
        i == 0 ? path.moveTo(p) : path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

// Each detail uses three draws in a fixed order: x, y, then a size factor from 0.6 to 1.4. The
// position is stored first, so the size draw always follows it. Details near the border may hang
// over it and are cut off when painted.
void Sprinkle(Drawing& d, uint32_t seed, int count, const std::function<Shape(QPointF, qreal)>& make) {
    Scatter scatter(seed);
    for (int i = 0; i < count; ++i) {
        const QPointF p = scatter.Point();
        d.push_back(make(p, scatter.Next(0.6, 1.4)));
    }
}

// The outline starts and ends at y 420, below the canvas bottom at 395, so the straight edge that
// closes the fill stays out of sight. The crest lies halfway: left -80, right 330 and top 230 put
// it at (125, 230).
Shape Hill(qreal left, qreal right, qreal top, const QColor& colour) {
    return Shape{
        SmoothOpen({{left, 420}, {left, 330}, {(left + right) / 2, top}, {right, 330}, {right, 420}}),
        QBrush(colour), Qt::NoPen};
}

// The petal is built around the origin, 8s wide and 12s tall, then rotated, then moved to `c`.
// QTransform applies the last call first, so swapping the two calls would swing it around the
// canvas corner instead.
QPainterPath Petal(QPointF c, qreal s, qreal angle) {
    return QTransform()
        .translate(c.x(), c.y())
        .rotate(angle)
        .map(SmoothClosed({{0, -6 * s}, {4 * s, 0}, {0, 6 * s}, {-4 * s, 0}}));
}

} // namespace

// Some data is shared between scenes: the starry sky `space` goes into two parts, and the colours
// in `bright` serve both the party and the flower frame, so a change to either shows in both
// places.
std::vector<PartDesign> Backgrounds() {
    std::vector<PartDesign> parts;
    // 1601-1700 space.
    Drawing space{Sky(QColor(10, 14, 50), QColor(40, 20, 80))};
    Sprinkle(space, 1, 90, [](QPointF p, qreal s) {
        return Shape{Ellipse(p, s, s), QBrush(QColor(255, 255, 230)), Qt::NoPen};
    });
    Sprinkle(space, 2, 8, [](QPointF p, qreal s) {
        return Shape{Star(p, 6 * s, 2.4 * s), QBrush(QColor(255, 240, 150)), Qt::NoPen};
    });
    parts.push_back(WidePart(1601, space));
    // A copy, so this part shows exactly the same stars as the one before it.
    Drawing planet = space;
    planet.push_back(Outlined(Ellipse({470, 90}, 54, 54),
                              RadialGradient({450, 70}, 70, QColor(250, 200, 120), QColor(200, 100, 60)),
                              QColor(120, 60, 30), 2));
    // The ring is tilted around the origin before it moves to the planet's centre; -18 degrees
    // lifts its right end. Added after the planet, it runs across the disc in full.
    planet.push_back(Stroke(QTransform().translate(470, 90).rotate(-18).map(Ellipse({0, 0}, 88, 16)), 5,
                            QColor(240, 220, 170)));
    parts.push_back(WidePart(1602, planet));
    // 1751-1800 future: a skyline at dusk.
    Drawing city{Sky(QColor(60, 30, 110), QColor(240, 120, 160))};
    Scatter towers(3);
    // Thirteen towers, 40 wide with gaps of 6; the last starts at 552 and is cut by the canvas
    // edge at 575.
    for (qreal x = 0; x < 575; x += 46) {
        const qreal h = towers.Next(90, 230);
        city.push_back(Shape{Area(x, 395 - h, 40, h),
                             VerticalGradient(395 - h, 395, QColor(60, 50, 110), QColor(20, 16, 50)),
                             Qt::NoPen});
        // Window rows start 10 below the roof and repeat every 18. A tower 100 high has its roof
        // at 295 and gets rows at 305, 323, 341, 359 and 377.
        for (qreal y = 405 - h; y < 380; y += 18) {
            city.push_back(Shape{Area(x + 8, y, 8, 6), QBrush(QColor(250, 230, 120)), Qt::NoPen});
            city.push_back(Shape{Area(x + 24, y, 8, 6), QBrush(QColor(120, 220, 250)), Qt::NoPen});
        }
    }
    parts.push_back(WidePart(1751, city));
    // 1801-2000 seasons: spring blossoms, autumn leaves, winter snow.
    Drawing spring{Sky(QColor(255, 236, 242), QColor(250, 200, 220))};
    // The petal's x position doubles as its angle in degrees, which varies the direction without
    // another draw.
    Sprinkle(spring, 4, 60, [](QPointF p, qreal s) {
        return Shape{Petal(p, s * 1.4, p.x()), QBrush(QColor(245, 160, 190)), Qt::NoPen};
    });
    parts.push_back(WidePart(1801, spring));
    Drawing autumn{Sky(QColor(255, 230, 180), QColor(240, 160, 90))};
    // Green depends on the position and stays within 80 to 159: x 250 leaves 10 after division by
    // 80, giving 90.
    Sprinkle(autumn, 5, 40, [](QPointF p, qreal s) {
        return Outlined(Star(p, 12 * s, 6 * s, 5), QBrush(QColor(220, 80 + static_cast<int>(p.x()) % 80, 30)),
                        QColor(140, 50, 20), 1);
    });
    parts.push_back(WidePart(1802, autumn));
    Drawing winter{Sky(QColor(150, 190, 240), QColor(230, 240, 255))};
    Sprinkle(winter, 6, 110, [](QPointF p, qreal s) {
        return Shape{Ellipse(p, 3 * s, 3 * s), QBrush(kWhite), Qt::NoPen};
    });
    // The ends lie outside the canvas at the sides and below it, so only the wavy top edge of the
    // snow is visible.
    winter.push_back(
        Shape{SmoothOpen({{-10, 420}, {-10, 350}, {200, 330}, {420, 350}, {585, 320}, {585, 420}}),
              QBrush(kWhite), Qt::NoPen});
    parts.push_back(WidePart(1803, winter));
    // 2001-3000 sport: a playing field.
    Drawing field{Sky(QColor(120, 190, 250), QColor(200, 235, 255)),
                  Shape{Area(0, 250, 575, 145),
                        VerticalGradient(250, 395, QColor(90, 180, 80), QColor(50, 130, 50)), Qt::NoPen}};
    // The stripes are nearly transparent. PaintColours lays each fill down twice, so an alpha of
    // 22, about 9 percent, adds up to about 16 percent white.
    for (qreal x = 0; x < 575; x += 70) {
        field.push_back(Shape{Area(x, 250, 35, 145), QBrush(QColor(255, 255, 255, 22)), Qt::NoPen});
    }
    // With just two points the smoothed curve is a straight line, here from edge to edge.
    field.push_back(Stroke(SmoothOpen({{0, 300}, {575, 300}}), 4, kWhite));
    parts.push_back(WidePart(2001, field));
    // 3001-4000 landscapes: meadow, sea, sunset.
    Drawing meadow{Sky(QColor(110, 180, 250), QColor(220, 240, 255)),
                   Outlined(Ellipse({80, 70}, 34, 34), QBrush(QColor(255, 220, 80)), QColor(240, 160, 40), 3),
                   Hill(-80, 330, 230, QColor(120, 200, 100)), Hill(220, 660, 250, QColor(90, 170, 80))};
    for (const QPointF& c : {QPointF(260, 60), QPointF(440, 90)}) {
        // Three overlapping ellipses 22 apart form one cloud, the middle one raised by 8.
        for (int i = 0; i < 3; ++i) {
            meadow.push_back(
                Shape{Ellipse(c + QPointF(i * 22 - 22, i == 1 ? -8 : 0), 22, 16), QBrush(kWhite), Qt::NoPen});
        }
    }
    parts.push_back(WidePart(3001, meadow));
    Drawing sea{Sky(QColor(100, 180, 250), QColor(210, 240, 255)),
                Shape{Area(0, 240, 575, 155),
                      VerticalGradient(240, 395, QColor(40, 140, 210), QColor(20, 80, 160)), Qt::NoPen}};
    for (int row = 0; row < 5; ++row) {
        // Odd rows start 30 further right, half the spacing of 60, so the waves interlock like
        // bricks. Each crest is 6 above its ends.
        for (qreal x = (row % 2) * 30; x < 575; x += 60) {
            sea.push_back(Stroke(
                SmoothOpen({{x, 262.0 + row * 28}, {x + 14, 256.0 + row * 28}, {x + 28, 262.0 + row * 28}}),
                2.4, QColor(200, 235, 255)));
        }
    }
    parts.push_back(WidePart(3002, sea));
    Drawing sunset{
        Sky(QColor(250, 120, 80), QColor(255, 220, 140)),
        Outlined(Ellipse({287, 300}, 70, 70), QBrush(QColor(255, 230, 120)), QColor(250, 160, 60), 3),
        Shape{Area(0, 300, 575, 95), VerticalGradient(300, 395, QColor(120, 60, 90), QColor(50, 30, 60)),
              Qt::NoPen}};
    // The ground is listed after the sun and begins at the height of its centre, 300, so only the
    // upper half of the disc remains visible.
    parts.push_back(WidePart(3003, sunset));
    // 4001-5000 events: a party.
    Drawing party{Sky(QColor(255, 250, 230), QColor(255, 235, 200))};
    const std::array<QColor, 4> bright{QColor(240, 80, 100), QColor(80, 160, 240), QColor(250, 200, 50),
                                       QColor(90, 200, 120)};
    // Angle and colour both come from the position: y times 3 is the turn in degrees, and the
    // whole part of x modulo 4 picks the colour, so x 250 takes index 2. Since x is never
    // negative, the index stays inside the array.
    Sprinkle(party, 7, 80, [&](QPointF p, qreal s) {
        return Shape{
            QTransform().translate(p.x(), p.y()).rotate(p.y() * 3).map(Area(-4 * s, -2 * s, 8 * s, 4 * s)),
            QBrush(bright[static_cast<int>(p.x()) % 4]), Qt::NoPen};
    });
    for (int i = 0; i < 4; ++i) {
        // Centres fall at x 60, 210, 360 and 510, alternating between y 80 and 120. The string
        // begins 36 below the centre, exactly at the balloon's lower edge, and is added first so
        // that the balloon's outline covers its end.
        const QPointF c(60 + i * 150, 80 + (i % 2) * 40);
        party.push_back(Stroke(SmoothOpen({c + QPointF(0, 36), c + QPointF(6, 80), c + QPointF(-4, 130)}),
                               1.4, QColor(120, 120, 120)));
        party.push_back(Outlined(Ellipse(c, 28, 36),
                                 RadialGradient(c - QPointF(8, 12), 40, bright[i].lighter(140), bright[i]),
                                 bright[i].darker(170), 2));
    }
    parts.push_back(WidePart(4001, party));
    // 5001-6000 shops: a café wall.
    Drawing cafe{Sky(QColor(250, 236, 210), QColor(236, 210, 170))};
    for (qreal x = 0; x < 575; x += 40) {
        cafe.push_back(Shape{Area(x, 0, 20, 260), QBrush(QColor(240, 220, 190)), Qt::NoPen});
    }
    cafe.push_back(Shape{Area(0, 260, 575, 135),
                         VerticalGradient(260, 395, QColor(160, 100, 60), QColor(110, 66, 40)), Qt::NoPen});
    // Listed last, this rail from 256 to 264 hides the seam where wall and counter meet at 260.
    cafe.push_back(Shape{Area(0, 256, 575, 8), QBrush(QColor(90, 50, 30)), Qt::NoPen});
    parts.push_back(WidePart(5001, cafe));
    // 6001-7000 constellations.
    Drawing stars{Sky(QColor(8, 12, 40), QColor(20, 40, 90))};
    Sprinkle(stars, 8, 70, [](QPointF p, qreal s) {
        return Shape{Ellipse(p, s * 0.9, s * 0.9), QBrush(QColor(230, 230, 255)), Qt::NoPen};
    });
    const std::vector<QPointF> dipper{{60, 80},   {120, 70},  {170, 90}, {220, 110},
                                      {240, 170}, {310, 170}, {300, 110}};
    // The smoothed line passes through every listed point, so the stars placed on the same points
    // sit on it. It is not closed back to the first star.
    stars.push_back(Stroke(SmoothOpen(dipper), 1.2, QColor(160, 180, 255)));
    for (const QPointF& p : dipper) {
        stars.push_back(Shape{Star(p, 7, 3), QBrush(QColor(255, 250, 200)), Qt::NoPen});
    }
    parts.push_back(WidePart(6001, stars));
    // 7001-8000 other: frames laid over the whole portrait.
    QPainterPath flowerFrame = Area(0, 0, 575, 395).subtracted([] {
        // The opening leaves a border of 26 on every side: 575 - 52 is 523 and 395 - 52 is 343. It
        // stays unpainted, hence white in the mask.
        QPainterPath inner;
        inner.addRoundedRect(QRectF(26, 26, 523, 343), 30, 30);
        return inner;
    }());
    Drawing flowers{Outlined(flowerFrame,
                             VerticalGradient(0, 395, QColor(180, 230, 160), QColor(120, 190, 110)),
                             QColor(60, 120, 60), 2)};
    for (int i = 0; i < 24; ++i) {
        // `t` runs clockwise round the frame from the top left corner, a quarter per side, which
        // gives six flowers each. For i = 9, t is 0.375, so the flower sits on the right side at
        // (561, 197.5).
        const qreal t = i / 24.0;
        const QPointF p = t < 0.25   ? QPointF(t * 4 * 575, 14)
                          : t < 0.5  ? QPointF(561, (t - 0.25) * 4 * 395)
                          : t < 0.75 ? QPointF(575 - (t - 0.5) * 4 * 575, 381)
                                     : QPointF(14, 395 - (t - 0.75) * 4 * 395);
        flowers.push_back(
            Outlined(Star(p, 12, 6, 5), QBrush(bright[i % 4].lighter(120)), bright[i % 4].darker(160), 1.2));
        flowers.push_back(Shape{Ellipse(p, 3.4, 3.4), QBrush(QColor(255, 240, 120)), Qt::NoPen});
    }
    parts.push_back(WidePart(7001, flowers, 1));
    QPainterPath woodFrame = Area(0, 0, 575, 395).subtracted(Area(22, 22, 531, 351));
    Drawing wood{Outlined(woodFrame, VerticalGradient(0, 395, QColor(190, 140, 80), QColor(140, 90, 50)),
                          QColor(80, 50, 20), 2.4),
                 Shape{Area(22, 22, 531, 351), Qt::NoBrush, QPen(QColor(230, 200, 140), 3)}};
    // The second shape has no brush, only a pen, so it draws a light line along the inner edge and
    // leaves the opening empty.
    parts.push_back(WidePart(7002, wood, 1));
    // 8001-9000 animals: paw prints.
    Drawing paws{Sky(QColor(255, 246, 230), QColor(250, 230, 200))};
    Sprinkle(paws, 9, 16, [](QPointF p, qreal) {
        return Shape{Ellipse(p, 11, 9), QBrush(QColor(220, 180, 150)), Qt::NoPen};
    });
    // Replays the sequence that placed the pads, so the toes land above them. Seed and count must
    // stay equal to those in the Sprinkle call.
    Scatter toes(9);
    for (int i = 0; i < 16; ++i) {
        const QPointF p = toes.Point();
        // Stands in for the size draw that Sprinkle makes after each point; without it, every paw
        // after the first would lose its toes.
        toes.Next(0, 1);
        for (int t = -1; t <= 1; t += 2) {
            paws.push_back(
                Shape{Ellipse(p + QPointF(t * 8, -13), 4, 5), QBrush(QColor(220, 180, 150)), Qt::NoPen});
            paws.push_back(
                Shape{Ellipse(p + QPointF(t * 3, -17), 4, 5), QBrush(QColor(220, 180, 150)), Qt::NoPen});
        }
    }
    parts.push_back(WidePart(8001, paws));
    // 9001-9999 New Year: the first sunrise.
    Drawing newYear{
        Sky(QColor(250, 240, 220), QColor(250, 210, 170)),
        Outlined(Ellipse({287, 395}, 120, 120), QBrush(QColor(230, 50, 40)), QColor(150, 20, 20), 3)};
    // Twelve rays span the half circle from 180 to 360 degrees, both ends included, about 16.4
    // degrees apart. The sine is negative there, which points them upwards. They start at radius
    // 140, clear of the sun's 120.
    for (int i = 0; i < 12; ++i) {
        const qreal a = M_PI + i * M_PI / 11;
        newYear.push_back(Stroke(SmoothOpen({{287 + std::cos(a) * 140, 395 + std::sin(a) * 140},
                                             {287 + std::cos(a) * 200, 395 + std::sin(a) * 200}}),
                                 6, QColor(240, 180, 60)));
    }
    parts.push_back(WidePart(9001, newYear));
    return parts;
}

namespace {

// Body and tail are merged before outlining, so no line separates them. An empty tail leaves the
// body as it is.
Drawing Balloon(const QPainterPath& body, const QPainterPath& tail, const QBrush& fill = QBrush(kWhite)) {
    QPainterPath whole = body.united(tail);
    return {Outlined(whole, fill, QColor(40, 40, 40), 3)};
}

// Each control point is the midpoint of its side, so both sides come out straight. The closing
// edge from `b` to `a` should lie inside the body, where the union swallows it.
QPainterPath Tail(QPointF a, QPointF b, QPointF tip) {
    QPainterPath p;
    p.moveTo(a);
    p.quadTo((a + tip) / 2, tip);
    p.quadTo((b + tip) / 2, b);
    p.closeSubpath();
    return p;
}

} // namespace

std::vector<PartDesign> Balloons() {
    std::vector<PartDesign> parts;
    parts.push_back(
        WidePart(1, Balloon(Ellipse({460, 90}, 100, 66), Tail({400, 130}, {430, 146}, {370, 190}))));
    // Thought bubble.
    std::vector<QPointF> cloud;
    // Fourteen points alternate between the full radius and 0.84 of it, giving seven rounded
    // bulges once smoothed.
    for (int i = 0; i < 14; ++i) {
        const qreal a = i * M_PI / 7;
        const qreal r = i % 2 == 0 ? 1.0 : 0.84;
        cloud.emplace_back(460 + std::cos(a) * 104 * r, 86 + std::sin(a) * 68 * r);
    }
    // The small ellipse takes the tail's place. It does not touch the cloud, so the union keeps it
    // as a separate bubble with the same fill and outline.
    Drawing thought = Balloon(SmoothClosed(cloud), Ellipse({376, 178}, 12, 9));
    thought.push_back(Outlined(Ellipse({356, 204}, 7, 5), QBrush(kWhite), QColor(40, 40, 40), 2.6));
    parts.push_back(WidePart(2, thought));
    // Shout.
    QPainterPath burst;
    // Twelve spikes, their inner corners at 0.72 of the outer radius; straight segments keep them
    // sharp.
    for (int i = 0; i < 24; ++i) {
        const qreal a = i * M_PI / 12;
        const qreal r = i % 2 == 0 ? 1.0 : 0.72;
        const QPointF p(455 + std::cos(a) * 112 * r, 96 + std::sin(a) * 80 * r);
        i == 0 ? burst.moveTo(p) : burst.lineTo(p);
    }
    burst.closeSubpath();
    parts.push_back(
        WidePart(3, Balloon(burst, Tail({380, 140}, {400, 156}, {340, 200}), QBrush(QColor(255, 250, 200)))));
    // Rounded box on the left.
    QPainterPath box;
    box.addRoundedRect(QRectF(16, 20, 210, 110), 22, 22);
    parts.push_back(WidePart(4, Balloon(box, Tail({170, 124}, {200, 124}, {250, 180}))));
    // Heart.
    QPainterPath heart;
    const QPointF c(130, 100);
    // Starts at the bottom tip (130, 180), rises to the notch at (130, 60) and returns with
    // mirrored control points, so both halves match.
    heart.moveTo(c + QPointF(0, 80));
    heart.cubicTo(c + QPointF(-130, 10), c + QPointF(-90, -90), c + QPointF(0, -40));
    heart.cubicTo(c + QPointF(90, -90), c + QPointF(130, 10), c + QPointF(0, 80));
    heart.closeSubpath();
    parts.push_back(WidePart(5, Balloon(heart, QPainterPath(), QBrush(QColor(255, 220, 230)))));
    // Whisper: a dashed outline.
    Drawing whisper{Shape{Ellipse({460, 300}, 96, 56).united(Tail({400, 270}, {420, 258}, {370, 220})),
                          QBrush(kWhite),
                          QPen(QColor(60, 60, 60), 2.6, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin)}};
    // This shape brings its own pen because Balloon always draws a solid outline.
    parts.push_back(WidePart(6, whisper));
    return parts;
}

} // namespace partsgen
