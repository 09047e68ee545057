#pragma once

#include "frame/composition/Composition.h"
#include "frame/state/FigurePositionSwitch.h"
#include "frame/state/PortraitState.h"

#include <QPointF>
#include <QRectF>
#include <vector>

namespace frame {

// The offset with which the last composition drew part c: the figure offset on the wide
// canvas, none for the user image and the speech balloon and none on a narrow canvas.
PartOffset CanvasOffset(const PortraitState& state, int c);

// Writes a new place into both part tables: the one-third table takes a third, rounded.
void SetPartPlace(PortraitState& state, int c, int x, int y);

// Commits a resize to the band `band` (canvas pixels): the new place without the figure
// offset, the size change capped by the canvas and kept at least 10 pixels. The speech
// balloon is never resized.
void CommitResize(PortraitState& state, int c, const QRectF& band);

// Commits a move: the floating piece's place (display units) over the display scale, less
// the figure offset, rounded.
void CommitMove(PortraitState& state, int c, QPointF floatPos, QPointF displayScale);

// Removes the parts of the categories, in order, and forgets them as drawn. Does not compose.
void DeleteParts(PortraitState& state, const std::vector<int>& categories, FigurePositionSwitch& figure);

// Part c back to its place in its database picture; its size change and angle stay.
void RestoreStandardPosition(PortraitState& state, int c);

// Part c back to its database size; its place and angle stay.
void RestoreStandardSize(PortraitState& state, int c);

} // namespace frame
