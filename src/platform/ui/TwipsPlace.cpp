/*
 * Converts the rectangle from twips to pixels once, then fixes the window's client size and moves
 * it there.
 */
#include "platform/ui/TwipsPlace.h"

namespace platform {

void FixWindowInTwips(QWidget* window, const QRect& twips) {
    const QRect pixels = TwipsRect(twips);
    window->setFixedSize(pixels.size());
    window->move(pixels.topLeft());
}

} // namespace platform
