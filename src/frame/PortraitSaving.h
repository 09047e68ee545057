#pragma once

#include "frame/PortraitState.h"

#include <QString>

class QWidget;

namespace frame {

// Saves the portrait document `name` with its stamp file; a failure is shown in an OK box
// titled "ﾌｧｲﾙ保存 ｴﾗｰ". True when both files were written.
bool SavePortraitReporting(PortraitState& state, const QString& name, QWidget* parent);

} // namespace frame
