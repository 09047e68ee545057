#pragma once

#include "platform/ui/DialogService.h"

#include <QString>

class QWidget;

namespace partsmgr {

// Every message of the parts manager: title "Kumivar", exclamation icon.
platform::MsgAnswer ShowMessage(QWidget* parent, const QString& text,
                                platform::MsgButtons buttons = platform::MsgButtons::Ok);

} // namespace partsmgr
