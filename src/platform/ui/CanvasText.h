#pragma once

#include "platform/picture/EffectText.h"

#include <QImage>

namespace platform {

class ImageControl;

// Stamped text on an image control. Text drawn "over" the picture is shown on screen only,
// in a layer above the picture that keeps it through repaints until it is cleared; text
// drawn "into" the picture changes its pixels.
void ClearCanvasText(ImageControl& control);
void DrawCanvasText(ImageControl& control, bool intoBitmap, const QRect& box, const QString& text,
                    const QFont& font, const TextEffect& effect);

// The layer of text shown over the picture, in picture pixels (transparent where there is no
// text); a null image when nothing was drawn over this control.
QImage CanvasTextLayer(const ImageControl& control);

} // namespace platform
