// Stamp files come from outside: any line must parse or fail cleanly, and a parsed stamp
// must write a line that reads back and writes again unchanged (a quote inside a text is
// stored in its full-width form, so only the first writing may change the text).
#include "frame/document/StampLine.h"
#include "platform/system/ShiftJis.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto text = platform::DecodeShiftJis(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (!text) {
        return 0;
    }
    const platform::Result<frame::StampRecord> stamp = frame::ParseStampLine(*text);
    if (stamp.ok()) {
        const QString written = frame::FormatStampLine(stamp.Value());
        const platform::Result<frame::StampRecord> again = frame::ParseStampLine(written);
        if (!again.ok() || frame::FormatStampLine(again.Value()) != written) {
            std::abort();
        }
    }
    return 0;
}
