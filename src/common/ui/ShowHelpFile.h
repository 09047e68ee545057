#pragma once

#include <QString>

class QWidget;

namespace common {

// The help command of both programs: opens the help file in the help viewer; every
// failure is ignored and nothing is reported.
void ShowHelpFile(QWidget* parent, const QString& helpFile);

} // namespace common
