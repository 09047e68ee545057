#pragma once

#include "frame/state/StampRecord.h"

#include <QSize>

namespace frame {

// The box of a stamp whose text measures `width` x `height` pixels and is `length`
// characters long: the effect depths and a little room for overhangs are added, and the
// result is rounded to whole pixels, halves to even. A text of no characters adds no room.
QSize StampBoxSize(double width, double height, int length, int depthX, int depthY);

// Puts the stamp's box back into the canvas at the right and bottom edges; a box larger
// than the canvas goes to 0. Left and top may stay negative.
void KeepStampInCanvas(StampRecord& stamp, int canvasWidth, int canvasHeight);

// The stamps as the canvas of `canvasWidth` x `canvasHeight` shows them: every shown stamp
// (Shown exactly -1) takes the font defaults, the stamp of `editedSlot` gets the box its text
// measures (every other stamp keeps the box it has; 0 measures none), and every shown box is
// pulled back into the canvas.
[[nodiscard]] StampTable LaidOutStamps(StampTable stamps, int canvasWidth, int canvasHeight, int editedSlot);

} // namespace frame
