#pragma once

#include "frame/composition/Composition.h"
#include "frame/state/PortraitState.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace compose {

// Parts the user can pick and drag on the canvas: the user image, eyebrows to glasses, the
// hat and the speech balloon.
bool IsDraggableCategory(int c);
// Every draggable part but the speech balloon can be resized with the mouse.
bool IsResizableCategory(int c);

// Part c's box as drawn on the canvas, in canvas pixels.
QRectF DrawnPartBox(const frame::PortraitState& state, int c);

// The draggable part under a click (twips) on a canvas control of `canvasTwips`, 0 for none.
// The higher category wins where parts overlap; the box test is strict.
int PartAt(const frame::PortraitState& state, QSizeF canvasTwips, QPointF click);

// The canvas's pointer shapes while the mouse is over a frame's edges and corners.
enum CanvasPointer {
    kPointerDefault = 0,
    kPointerRising = 6,     // NE-SW
    kPointerVertical = 7,   // N-S
    kPointerFalling = 8,    // NW-SE
    kPointerHorizontal = 9, // W-E
};

// Which edges a resize moves: true the leading one (left, top), false the trailing one.
struct ResizeEdges {
    bool leadingX = false;
    bool leadingY = false;
};

struct Hover {
    int pointer = kPointerDefault;
    ResizeEdges edges;
};

// The pointer shape over the frame `frameTwips` at `at`, with the edges a resize from there
// would move; `edges` are kept where the position says nothing about them.
Hover HoverTest(const QRectF& frameTwips, QPointF at, ResizeEdges edges);

// One axis of the rubber band: the moving edge follows the pointer, the other edge stays,
// and the band never turns inside out.
struct BandAxis {
    double position = 0;
    double size = 0;
};
BandAxis Rub_Ctl(bool leadingEdge, double rgnXY, double rgnWH, double xy);

// The band's twips as whole canvas pixels: rounded, then divided by the twips per pixel
// with the quotient truncated.
int BandTwipsToPixels(double twips);

} // namespace compose
