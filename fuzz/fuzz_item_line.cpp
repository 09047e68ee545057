// Stamp and layout lines come from outside: any text must parse or fail cleanly, and
// whatever parses must format back to a line that parses to the same items.
#include "platform/system/ItemLine.h"
#include "platform/system/ShiftJis.h"

#include <QByteArray>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto text = platform::DecodeShiftJis(bytes);
    if (!text) {
        return 0;
    }
    const auto parsed = platform::ParseItemLine(*text);
    if (parsed.ok()) {
        const auto again = platform::ParseItemLine(platform::FormatItemLine(parsed.Value()));
        if (!again.ok() || again.Value() != parsed.Value()) {
            std::abort();
        }
    }
    return 0;
}
