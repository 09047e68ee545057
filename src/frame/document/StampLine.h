#pragma once

#include "frame/state/StampRecord.h"

#include <QString>
#include <optional>

namespace frame {

// One line of a text-stamp file: 19 comma-separated items, texts in double quotes.
// The line format has no escape for a double quote, so one inside a text is stored as the
// full-width quote "＂"; line breaks inside a text are stored as spaces. Every other text is
// written as it is.
QString FormatStampLine(const StampRecord& stamp);

// Nothing (and the reason in `error`) when the line is not a stamp line. Numbers are
// brought into the ranges the program produces.
std::optional<StampRecord> ParseStampLine(const QString& line, QString* error);

} // namespace frame
