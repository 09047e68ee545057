#pragma once

#include <QRect>

class QWidget;

namespace printing {

// Places a control at a place given in twips (left, top, width, height) within its parent.
void PlaceInTwips(QWidget* widget, const QRect& twips);
// A window's fixed client size and its screen place, in twips.
void FixWindowInTwips(QWidget* window, const QRect& twips);

} // namespace printing
