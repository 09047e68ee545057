/*
 * Draws the twelve back hairstyles and the twelve fringes as separate part families. Hairstyles()
 * and Fringes() call Hairstyle and Fringe with the style numbers 1 to 12, and the same number
 * becomes the part number. Hairstyle mostly closes a mirrored half outline, whereas Fringe joins a
 * fixed crown line to a lower edge that differs per style. Shapes are painted in the order they
 * are added, which decides whether tails, ties and strands lie behind or in front of the hair.
 */
#include "Colours.h"
#include "Designs.h"

#include <cmath>

namespace partsgen {

namespace {

// Strands that give the hair its flow; drawn in the darker hair tone.
void AddStrands(Drawing& d, const std::vector<std::vector<QPointF>>& strands, qreal width = 2.2) {
    for (const auto& strand : strands) {
        d.push_back(Tapered(SmoothOpen(strand), width, kHairDark, 0.6));
    }
}

// All hair masses go through here, so back hair, tails, braids and fringes share one fill and one
// outline and match when combined.
Shape HairArea(const QPainterPath& path) {
    return Outlined(path, HairBrush(), kHairLine, 2.6);
}

// The back hair as a closed outline symmetric about the face centre.
Shape BackHair(const std::vector<QPointF>& half) {
    return HairArea(SymmetricClosed(half, kFaceX));
}

// The tail is narrow at the root, widest halfway and pointed at the tip; sway pushes only the
// middle sideways. For root (226, 84), tip (268, 250) and sway 22 the middle lies at (269, 167),
// so the tail bulges outwards. A negative sway bends it to the viewer's left.
Drawing Tail(QPointF root, QPointF tip, qreal width, qreal sway) {
    const QPointF mid = (root + tip) / 2 + QPointF(sway, 0);
    const QPainterPath tail =
        SmoothClosed({root + QPointF(-width * 0.4, 0), mid + QPointF(-width / 2, 0), tip,
                      mid + QPointF(width / 2, 0), root + QPointF(width * 0.4, 0)});
    Drawing d{HairArea(tail)};
    AddStrands(d,
               {{root, mid + QPointF(-2, 0), tip + QPointF(-2, -8)},
                {root + QPointF(4, 4), mid + QPointF(6, 4), tip + QPointF(2, -14)}},
               1.8);
    return d;
}

// The gradient spans the 6 units above and below the centre, the full height of the ellipse, so
// the shading stays the same wherever the tie is placed.
Shape HairTie(QPointF centre, const QColor& colour) {
    return Outlined(Ellipse(centre, 9, 6),
                    VerticalGradient(centre.y() - 6, centre.y() + 6, colour.lighter(130), colour),
                    colour.darker(200), 1.6);
}

// Returns the back hair for one style number. Style 12 is the default case, so any number without
// a case of its own gives the close crop as well.
Drawing Hairstyle(int style) {
    Drawing d;
    switch (style) {
    case 1: // short and neat
        d.push_back(BackHair(
            {{kFaceX, 42}, {205, 50}, {232, 88}, {238, 140}, {234, 176}, {222, 184}, {kFaceX, 182}}));
        break;
    case 2: // bob
        // The points at 246, 160 and 246, 228 keep the sides straight down to the level of the
        // chin before the outline turns in.
        d.push_back(BackHair(
            {{kFaceX, 40}, {208, 50}, {238, 95}, {246, 160}, {246, 228}, {230, 244}, {kFaceX, 236}}));
        AddStrands(d, {{{96, 70}, {72, 140}, {70, 226}}, {{204, 70}, {228, 140}, {230, 226}}});
        break;
    case 3: // long and straight
        d.push_back(BackHair(
            {{kFaceX, 40}, {210, 50}, {240, 100}, {248, 180}, {252, 286}, {232, 298}, {kFaceX, 292}}));
        // Two strands are mirror images of each other and the third is extra on the viewer's left,
        // which keeps the long surface from looking too regular.
        AddStrands(d, {{{92, 72}, {68, 160}, {64, 284}},
                       {{208, 72}, {232, 160}, {236, 284}},
                       {{84, 100}, {74, 200}, {78, 290}}});
        break;
    case 4: // ponytail
        // The tail goes first so that the back hair covers its root; the tie comes last and sits
        // on top of the joint.
        Append(d, Tail({226, 84}, {268, 250}, 44, 22));
        d.push_back(BackHair(
            {{kFaceX, 42}, {206, 50}, {234, 90}, {240, 140}, {236, 180}, {222, 186}, {kFaceX, 184}}));
        d.push_back(HairTie({228, 88}, QColor(220, 60, 90)));
        break;
    case 5: // twin tails
        // The two tails are mirrored by hand: the x values add up to 300 and the sway changes
        // sign. The tail, sway and tie values of both sides have to be changed together.
        Append(d, Tail({72, 96}, {40, 262}, 46, -18));
        Append(d, Tail({228, 96}, {260, 262}, 46, 18));
        d.push_back(BackHair(
            {{kFaceX, 42}, {205, 50}, {232, 88}, {238, 140}, {234, 176}, {222, 184}, {kFaceX, 182}}));
        d.push_back(HairTie({72, 98}, QColor(80, 140, 230)));
        d.push_back(HairTie({228, 98}, QColor(80, 140, 230)));
        break;
    case 6: { // afro: a ring of round curls
        std::vector<QPointF> rim;
        // Takes 36 rim points in steps of 10 degrees with the radius switching between 122 and
        // 112, which makes 18 bumps. Heights are scaled by 0.9, so the highest rim point lies at
        // 138 - 100.8 = 37.2.
        for (int i = 0; i < 36; ++i) {
            const qreal angle = i * M_PI / 18;
            const qreal r = (i % 2 == 0) ? 122 : 112;
            rim.emplace_back(kFaceX + std::cos(angle) * r, 138 + std::sin(angle) * r * 0.9);
        }
        d.push_back(HairArea(SmoothClosed(rim)));
        for (int i = 0; i < 10; ++i) {
            // The ten small curls run from 180 to 360 degrees in steps of 20. With y growing
            // downwards this is the upper half of the head, and their smaller radii of 98 and 86
            // keep them inside the rim.
            const qreal angle = M_PI + i * M_PI / 9;
            const QPointF c(kFaceX + std::cos(angle) * 98, 138 + std::sin(angle) * 86);
            d.push_back(Tapered(SmoothOpen({c + QPointF(-6, 2), c + QPointF(0, -5), c + QPointF(6, 2)}), 2.0,
                                kHairDark));
        }
        break;
    }
    case 7: // bun on top
        // The bun reaches from y = 10 to 58 and is drawn before the back hair, whose top at 42
        // then hides its lower part.
        d.push_back(HairArea(Ellipse({kFaceX, 34}, 30, 24)));
        AddStrands(d, {{{130, 30}, {150, 20}, {170, 30}}, {{132, 42}, {150, 34}, {168, 42}}});
        d.push_back(BackHair(
            {{kFaceX, 42}, {205, 50}, {232, 88}, {238, 140}, {234, 176}, {222, 184}, {kFaceX, 182}}));
        break;
    case 8: { // spiky
        // The centre tip at 18 lies 122 above the middle height of 140, the same reach as the
        // other tips.
        std::vector<QPointF> half{{kFaceX, 18}};
        for (int i = 1; i <= 5; ++i) {
            // Steps of 18 degrees lead from just beside the top round to the side. Odd points are
            // the notches at radius 98 and even ones the tips at 122; i = 2 lands about 68 units
            // beside the centre at y = 41.
            const qreal angle = -M_PI / 2 + i * M_PI / 10;
            const qreal r = (i % 2 == 1) ? 98 : 122;
            half.emplace_back(kFaceX + std::cos(angle) * r * 0.95, 140 + std::sin(angle) * r);
        }
        half.insert(half.end(), {{230, 180}, {kFaceX, 180}});
        QPainterPath spikes;
        // Straight segments are used here in place of BackHair, because a smoothed outline would
        // round off the spikes.
        spikes.moveTo(half.front());
        for (size_t i = 1; i < half.size(); ++i) {
            spikes.lineTo(half[i]);
        }
        // Walks back up the other side with x mirrored. The test runs before the decrement, so
        // with 8 points i goes from 6 down to 1; the bottom and top centre points lie on the axis
        // and are not repeated.
        for (size_t i = half.size() - 1; i-- > 1;) {
            spikes.lineTo(2 * kFaceX - half[i].x(), half[i].y());
        }
        spikes.closeSubpath();
        d.push_back(HairArea(spikes));
        break;
    }
    case 9: { // long and wavy
        std::vector<QPointF> half{{kFaceX, 40}, {210, 50}, {240, 100}};
        for (int i = 0; i < 5; ++i) {
            // The edge swings between x = 252 and 242 at y = 130, 166, 202, 238 and 274, and the
            // smoothing turns this into waves.
            half.emplace_back(i % 2 == 0 ? 252 : 242, 130 + i * 36);
        }
        half.insert(half.end(), {{236, 296}, {kFaceX, 290}});
        d.push_back(BackHair(half));
        AddStrands(d, {{{90, 80}, {70, 150}, {82, 210}, {66, 280}},
                       {{210, 80}, {230, 150}, {218, 210}, {234, 280}}});
        break;
    }
    case 10: // shoulder length, flipped out
        // The jump out to x = 270 and back to 238 at the same height forms the flipped end.
        d.push_back(BackHair({{kFaceX, 40},
                              {208, 50},
                              {238, 96},
                              {244, 170},
                              {248, 232},
                              {270, 256},
                              {238, 256},
                              {kFaceX, 240}}));
        AddStrands(d, {{{204, 70}, {232, 150}, {252, 246}}, {{96, 70}, {68, 150}, {48, 246}}});
        break;
    case 11: // braids
        for (qreal side : {-1.0, 1.0}) {
            const qreal x = kFaceX + side * 82;
            for (int i = 0; i < 7; ++i) {
                // Circles of radius 11 are set 17 apart, so neighbours overlap and read as one
                // braid. Odd ones sit 2 units further out on either side because the offset is
                // multiplied by side. They run from y = 178 to 280, and the tie at 292 closes the
                // end.
                d.push_back(HairArea(Ellipse({x + side * 2 * (i % 2), 178.0 + i * 17}, 11, 11)));
            }
            d.push_back(HairTie({x, 292}, QColor(240, 200, 60)));
        }
        // Comes after the braids so that it covers their upper ends.
        d.push_back(BackHair(
            {{kFaceX, 42}, {205, 50}, {232, 88}, {238, 140}, {234, 180}, {222, 186}, {kFaceX, 184}}));
        break;
    default: // close crop
        d.push_back(BackHair(
            {{kFaceX, 56}, {200, 62}, {224, 94}, {230, 140}, {226, 168}, {214, 172}, {kFaceX, 170}}));
        break;
    }
    return d;
}

// The fringe covers the crown and the forehead down to `edge`, a line from the right temple
// to the left one; `jagged` keeps the corners of the line as sharp tips.
QPainterPath FringePath(const std::vector<QPointF>& edge, bool jagged, qreal top = 42) {
    // The crown line runs from the viewer's left to the right and ends at (234, 152). The edge has
    // to start on that right side, or the outline would cross itself.
    QPainterPath path = SmoothOpen({{66, 152},
                                    {67, 110},
                                    {82, 72},
                                    {112, 51},
                                    {kFaceX, top},
                                    {188, 51},
                                    {218, 72},
                                    {233, 110},
                                    {234, 152}});
    if (jagged) {
        for (const QPointF& p : edge) {
            path.lineTo(p);
        }
    } else {
        const QPainterPath rest = SmoothOpen(edge);
        // An edge needs at least one point here, since front() is taken from it.
        path.lineTo(edge.front());
        // connectPath continues the current outline. addPath would begin a second subpath, and
        // closeSubpath would then close only the edge and not the whole fringe.
        path.connectPath(rest);
    }
    path.closeSubpath();
    return path;
}

// Each case adds the hair area and may fill strands, which are drawn after the switch and so
// always lie on top of it. Edges are listed from the viewer's right to the left, as FringePath
// needs.
Drawing Fringe(int style) {
    Drawing d;
    std::vector<std::vector<QPointF>> strands;
    switch (style) {
    case 1: // side parting, swept to the right
        d.push_back(HairArea(FringePath({{224, 152},
                                         {222, 118},
                                         {206, 104},
                                         {186, 112},
                                         {160, 98},
                                         {132, 110},
                                         {112, 90},
                                         {94, 118},
                                         {80, 124},
                                         {78, 152}},
                                        false)));
        strands = {{{118, 52}, {126, 80}, {112, 92}},
                   {{150, 50}, {170, 80}, {186, 108}},
                   {{176, 54}, {204, 80}, {214, 110}}};
        break;
    case 2: // straight bangs
        // The edge alternates between y = 122 and 127 across the forehead, and jagged keeps these
        // 5-unit teeth sharp.
        d.push_back(HairArea(FringePath({{224, 152},
                                         {220, 124},
                                         {204, 122},
                                         {196, 127},
                                         {180, 122},
                                         {166, 127},
                                         {150, 122},
                                         {134, 127},
                                         {120, 122},
                                         {104, 127},
                                         {96, 122},
                                         {80, 124},
                                         {76, 152}},
                                        true)));
        strands = {{{120, 60}, {116, 118}}, {{150, 50}, {150, 118}}, {{180, 60}, {184, 118}}};
        break;
    case 3: // centre parting
        // The highest point of the edge, (150, 68), is the parting; from there both sides fall
        // symmetrically to the temples.
        d.push_back(HairArea(FringePath({{226, 152},
                                         {220, 132},
                                         {196, 98},
                                         {164, 76},
                                         {150, 68},
                                         {136, 76},
                                         {104, 98},
                                         {80, 132},
                                         {74, 152}},
                                        false)));
        strands = {{{150, 50}, {180, 70}, {212, 112}}, {{150, 50}, {120, 70}, {88, 112}}};
        break;
    case 4: // spiky
        d.push_back(HairArea(FringePath({{224, 152},
                                         {220, 108},
                                         {206, 120},
                                         {196, 98},
                                         {178, 124},
                                         {164, 100},
                                         {148, 126},
                                         {134, 100},
                                         {118, 124},
                                         {106, 98},
                                         {92, 118},
                                         {80, 106},
                                         {76, 152}},
                                        true)));
        break;
    case 5: // short crop with the forehead free
        // The edge ends at y = 140, above the crown line's ends at 152, so short straight pieces
        // close the sides in front of the ears.
        d.push_back(HairArea(FringePath(
            {{226, 140}, {222, 104}, {200, 84}, {170, 78}, {130, 78}, {100, 84}, {78, 104}, {74, 140}},
            false)));
        strands = {{{104, 64}, {120, 76}}, {{140, 54}, {150, 70}}, {{180, 58}, {190, 72}}};
        break;
    case 6: // widow's peak
        // Sharp corners are wanted for the peak at (150, 100), which hangs 16 units below the
        // points beside it.
        d.push_back(HairArea(FringePath({{226, 146},
                                         {222, 104},
                                         {196, 86},
                                         {166, 84},
                                         {150, 100},
                                         {134, 84},
                                         {104, 86},
                                         {78, 104},
                                         {74, 146}},
                                        true)));
        break;
    case 7: // heavy sweep to one side
        d.push_back(HairArea(FringePath(
            {{226, 152}, {222, 96}, {196, 92}, {160, 104}, {126, 118}, {96, 132}, {80, 134}, {76, 152}},
            false)));
        strands = {{{200, 56}, {160, 86}, {110, 120}}, {{176, 50}, {140, 84}, {96, 124}}};
        break;
    case 8: { // wavy
        std::vector<QPointF> edge{{224, 152}, {220, 120}};
        for (int i = 0; i < 9; ++i) {
            // Nine points 14 apart run from x = 206 to 94, starting and ending at y = 112, with
            // every second one at 122. Smoothing them gives four downward waves.
            edge.emplace_back(206 - i * 14, i % 2 == 0 ? 112 : 122);
        }
        edge.insert(edge.end(), {{80, 120}, {76, 152}});
        d.push_back(HairArea(FringePath(edge, false)));
        strands = {{{130, 56}, {120, 90}, {128, 110}}, {{170, 56}, {180, 90}, {172, 110}}};
        break;
    }
    case 9: // swept up
        // Passing 24 as top raises the middle of the crown by 18 units over the default of 42,
        // which gives the swept-up hair its height.
        d.push_back(HairArea(FringePath(
            {{226, 140}, {222, 100}, {196, 84}, {150, 80}, {104, 84}, {78, 100}, {74, 140}}, false, 24)));
        strands = {{{110, 80}, {120, 46}, {150, 32}},
                   {{150, 78}, {160, 44}, {186, 40}},
                   {{190, 80}, {200, 56}, {214, 60}}};
        break;
    case 10: // long bang over one eye
        // The edge falls to the viewer's left and is lowest at (94, 152), well below the brows at
        // 133, before it turns up again at the temple.
        d.push_back(HairArea(FringePath({{224, 152},
                                         {222, 104},
                                         {196, 96},
                                         {164, 104},
                                         {132, 122},
                                         {110, 146},
                                         {94, 152},
                                         {86, 136},
                                         {80, 152}},
                                        false)));
        strands = {{{190, 56}, {160, 90}, {120, 136}}, {{170, 50}, {140, 90}, {104, 140}}};
        break;
    case 11: // three tips
        d.push_back(HairArea(FringePath({{224, 152},
                                         {220, 112},
                                         {204, 106},
                                         {188, 126},
                                         {172, 100},
                                         {150, 128},
                                         {128, 100},
                                         {112, 126},
                                         {96, 106},
                                         {80, 112},
                                         {76, 152}},
                                        true)));
        break;
    // Serves style 12 and every number without a case. The teeth have uneven depths, from y = 102
    // to 126, so that the cut looks irregular.
    default: { // choppy
        d.push_back(HairArea(FringePath({{224, 152},
                                         {222, 116},
                                         {212, 110},
                                         {202, 126},
                                         {190, 108},
                                         {176, 118},
                                         {168, 104},
                                         {152, 124},
                                         {140, 106},
                                         {126, 116},
                                         {114, 102},
                                         {104, 122},
                                         {90, 110},
                                         {80, 118},
                                         {76, 152}},
                                        true)));
        break;
    }
    }
    // Strands and the band below are added after the hair area, which would otherwise cover them.
    // The band has fixed coordinates and does not follow the top value given to FringePath.
    AddStrands(d, strands);
    // A glossy band across the crown.
    d.push_back(
        Tapered(SmoothOpen({{98, 66}, {124, 54}, {150, 51}, {176, 54}, {202, 66}}), 5.0, kHairLight, 1.0));
    return d;
}

} // namespace

std::vector<PartDesign> Hairstyles() {
    std::vector<PartDesign> parts;
    // Both loops stop at the number of styles their switch knows. Raising a limit without adding a
    // case would only produce further copies of the default style under new numbers.
    for (int style = 1; style <= 12; ++style) {
        parts.push_back(FacePart(style, Hairstyle(style)));
    }
    return parts;
}

std::vector<PartDesign> Fringes() {
    std::vector<PartDesign> parts;
    for (int style = 1; style <= 12; ++style) {
        parts.push_back(FacePart(style, Fringe(style)));
    }
    return parts;
}

} // namespace partsgen
