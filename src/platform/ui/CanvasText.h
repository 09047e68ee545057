#pragma once

#include "platform/picture/EffectText.h"

#include <QImage>

namespace platform {

class ImageControl;

// Stamped text on an image control, shown over the picture only: a layer of drawn text
// (premultiplied, transparent where nothing was drawn, in picture pixels) that keeps its text
// through repaints until it is cleared or another layer is shown. A null layer clears it.
void ClearCanvasText(ImageControl& control);
void ShowCanvasText(ImageControl& control, const QImage& layer);

// The layer of text shown over the picture, in picture pixels (transparent where there is no
// text); a null image when nothing was drawn over this control.
QImage CanvasTextLayer(const ImageControl& control);

} // namespace platform
