#pragma once

#include <QString>

class QGroupBox;
class QWidget;

namespace platform {

// A frame whose controls are placed by the design's measures: its caption sits on the frame's
// top line and the space below the line is the frame's own, so controls placed a little below
// the top never meet the caption (the desktop style puts the caption above the line).
QGroupBox* NewDesignFrame(const QString& title, QWidget* parent);

} // namespace platform
