#pragma once

#include "platform/system/Twips.h"

#include <QRect>
#include <QWidget>

namespace platform {

// Controls are laid out in twips, as designed; these put one in its place in pixels.

// A control at a place given in twips (left, top, width, height).
template <class Control> Control* PlaceInTwips(Control* control, const QRect& twips) {
    control->setGeometry(TwipsRect(twips));
    return control;
}

// A control at the size its content needs, its top-left corner at (left, top) in twips.
template <class Control> Control* PlaceAtTwips(Control* control, int left, int top) {
    control->adjustSize();
    control->move(TwipsToPixels(left), TwipsToPixels(top));
    return control;
}

// A window's fixed client size and its screen place, in twips.
void FixWindowInTwips(QWidget* window, const QRect& twips);

} // namespace platform
