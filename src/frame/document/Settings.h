#pragma once

#include "frame/state/Options.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace frame {

// The text that stands for a missing settings value.
inline const QString kMissingValue = QStringLiteral("999");

// The settings file in the program folder.
QString SettingsPath(const QString& appPath);

// "A number" of the settings file: the text's leading decimal number (0 when it has none),
// rounded half to even into 16 bits.
int16_t SettingsNumber(const QString& text);

// The key names of section "Option Select", the i-th written for category i + 1. They are
// fixed labels: start-up reads the flags by position and never compares the names.
const QStringList& OptionSelectKeys();

// The options as start-up reads them: the overlay flags by the position of their keys in
// section "Option Select" (names are never compared), then the three numbers; the defaults
// when the file or that section is missing.
Options ReadOptions(const QString& appPath);

} // namespace frame
