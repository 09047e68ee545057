// The print layouts file comes from outside: any line must parse or fail cleanly, and a parsed
// layout must write a line that reads back as the same layout.
#include "platform/system/ShiftJis.h"
#include "printing/PrintLayoutFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto text = platform::DecodeShiftJis(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (!text) {
        return 0;
    }
    const std::optional<printing::PrintLayout> layout = printing::ParseLayoutLine(*text);
    if (layout) {
        const std::optional<printing::PrintLayout> again =
            printing::ParseLayoutLine(printing::LayoutLine(*layout));
        if (!again || !(*again == *layout)) {
            std::abort();
        }
    }
    return 0;
}
