/*
 * Turns a rectangle in twips into pixels, then fixes the window's size and moves its top-left
 * corner there.
 */
#include "printing/ui/TwipsPlace.h"

#include "platform/system/Twips.h"

#include <QWidget>

namespace printing {

void FixWindowInTwips(QWidget* window, const QRect& twips) {
    const QRect pixels = platform::TwipsRect(twips);
    window->setFixedSize(pixels.size());
    window->move(pixels.topLeft());
}

} // namespace printing
