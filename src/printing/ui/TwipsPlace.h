#pragma once

#include <QRect>

class QWidget;

namespace printing {

// A window's fixed client size and its screen place, in twips.
void FixWindowInTwips(QWidget* window, const QRect& twips);

} // namespace printing
