#pragma once

#include "frame/state/StampRecord.h"
#include "platform/picture/Picture.h"

#include <QImage>
#include <QSize>

namespace frame {

// Every shown text stamp (Shown exactly -1), in slot order at the box it has, drawn on a
// transparent layer of `size` (premultiplied), cut at its edges: no box is measured or moved.
// An empty font name and a size of 0 are drawn as the design font and 12 points; the stamps
// themselves are left as they are. A null image when no stamp is shown. The composition window
// shows this layer over the canvas, and the export and the print lay it into the picture, so
// that all three show the same pixels.
QImage StampLayer(const StampTable& stamps, QSize size);

// Lays the stamps' layer into the picture's pixels, as the window shows it over them.
void BurnStamps(platform::Picture& picture, const StampTable& stamps);

} // namespace frame
