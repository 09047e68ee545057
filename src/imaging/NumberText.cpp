/*
 * Reads a text as a 16-bit number, or gives nothing.
 */
#include "imaging/NumberText.h"

namespace imaging {

std::optional<int> ParseInt16(const QString& text) {
    bool ok = false;
    const short value = text.toShort(&ok);
    // toShort ignores surrounding blanks, so " 5" is refused by the comparison; 40000 is out of
    // range and fails in toShort.
    if (!ok || text.trimmed() != text) {
        return std::nullopt;
    }
    return value;
}

} // namespace imaging
