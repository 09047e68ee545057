#pragma once

#include <QRect>

namespace palette {

// Where a user-image preview shows a picture of bitmapWidth x bitmapHeight in a control of
// scaleWidth x scaleHeight: as large as fits, aspect kept, centred across or down; every
// value taken to a whole number, halves to even. The picture must not be empty.
QRect PreviewRect(double scaleWidth, double scaleHeight, int bitmapWidth, int bitmapHeight);

} // namespace palette
