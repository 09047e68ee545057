#pragma once

#include "frame/state/StampRecord.h"
#include "platform/picture/EffectText.h"

#include <QSize>

namespace platform {
class ImageControl;
}

namespace compose {

// The box of a stamp whose text measures `width` x `height` pixels and is `length`
// characters long: the effect depths and a little room for overhangs are added, and the
// result is rounded to whole pixels, halves to even. A text of no characters adds no room.
QSize StampBoxSize(double width, double height, int length, int depthX, int depthY);

// Puts the stamp's box back into the canvas at the right and bottom edges; a box larger
// than the canvas goes to 0. Left and top may stay negative.
void KeepStampInCanvas(frame::StampRecord& stamp, int canvasWidth, int canvasHeight);

// What one drawing of the stamps needs besides the stamps themselves.
struct StampDrawing {
    int canvasWidth = 0;
    int canvasHeight = 0;
    // The slot being edited and the text in its text box: that slot's box is measured
    // anew from this text, every other stamp keeps the box it has.
    int currentSlot = 0;
    QString currentText;
    bool intoBitmap = false; // write into the canvas picture instead of only over it
};

// Draws every shown stamp (Shown exactly -1) in slot order onto the canvas, after taking
// away the stamps drawn over it before. Returns the stamps as drawn, for the caller to keep:
// with the defaults, the measured box of the current slot and any place pulled back into
// the canvas.
[[nodiscard]] frame::StampTable DrawStamps(frame::StampTable stamps, platform::ImageControl& canvas,
                                           const StampDrawing& drawing);

} // namespace compose
