#pragma once

class QPoint;
class QWidget;

namespace platform {

// Places a top-level window so that its outer frame, title bar and border included, has its
// top-left corner at `topLeft`, as the design's places are meant, whether or not the window
// manager has framed the window yet.
void PlaceFrameAt(QWidget& window, const QPoint& topLeft);

} // namespace platform
