#pragma once

#include "frame/state/StampRecord.h"
#include "platform/system/Result.h"

#include <QString>

namespace frame {

// One line of a text-stamp file: 19 comma-separated items, texts in double quotes.
// The line format has no escape for a double quote, so one inside a text is stored as the
// full-width quote "＂"; line breaks inside a text are stored as spaces. Every other text is
// written as it is.
QString FormatStampLine(const StampRecord& stamp);

// Fails, saying why, when the line is not a stamp line. Numbers are brought into the ranges
// the program produces.
platform::Result<StampRecord> ParseStampLine(const QString& line);

} // namespace frame
