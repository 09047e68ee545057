/*
 * Places widgets and windows whose geometry is given in twips. Left, top, width and height are
 * converted one by one, so neighbours that touch in twips may end up a pixel apart or overlapping.
 */
#include "printing/TwipsPlace.h"

#include "platform/system/Twips.h"

#include <QWidget>

namespace printing {

namespace {

QRect ToPixels(const QRect& twips) {
    return {platform::TwipsToPixels(twips.x()), platform::TwipsToPixels(twips.y()),
            platform::TwipsToPixels(twips.width()), platform::TwipsToPixels(twips.height())};
}

} // namespace

void PlaceInTwips(QWidget* widget, const QRect& twips) {
    widget->setGeometry(ToPixels(twips));
}

void FixWindowInTwips(QWidget* window, const QRect& twips) {
    const QRect pixels = ToPixels(twips);
    window->setFixedSize(pixels.size());
    // move() places the window's frame, while the fixed size above applies to the area inside it.
    window->move(pixels.topLeft());
}

} // namespace printing
