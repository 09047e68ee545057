#pragma once

#include "platform/system/Result.h"

#include <QString>
#include <cstdint>
#include <variant>
#include <vector>

namespace platform {

// One item of a comma-separated data line as the programs write them: a text in double
// quotes, a plain decimal number, or a truth value written #TRUE# / #FALSE#.
using LineItem = std::variant<QString, int64_t, bool>;

// Texts are not escaped: a quoted text ends at the first double quote that is followed by
// a comma or the end of the line, so commas (and lone quotes) inside it belong to the text.
Result<std::vector<LineItem>> ParseItemLine(const QString& line);

QString FormatItemLine(const std::vector<LineItem>& items);

} // namespace platform
