#pragma once

#include <QString>
#include <optional>

namespace imaging {

// The whole text as a 16-bit whole number (-32768..32767); nothing for an empty text, a lone
// sign, letters or a number outside that range.
std::optional<int> ParseInt16(const QString& text);

} // namespace imaging
