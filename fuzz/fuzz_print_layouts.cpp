// The print layouts file comes from outside: any text must read or be reported cleanly, and the
// layouts of a text read whole must write a file that reads back as the same layouts.
#include "platform/system/ShiftJis.h"
#include "printing/PrintLayoutFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto text = platform::DecodeShiftJis(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (!text) {
        return 0;
    }
    printing::PrintLayoutTable table;
    printing::ReadLayoutText(*text, table);
    if (!table.WholeFileRead) {
        return 0;
    }
    // The saved file as WriteLayoutFile makes it. A double quote inside a field has no way into
    // the file (the editor stores names without it), so such layouts are not compared.
    QString saved;
    std::vector<printing::PrintLayout> named;
    for (int slot = 1; slot <= table.PrintLayoutCount; ++slot) {
        const printing::PrintLayout& layout = table.PrintLayouts[slot];
        if (layout.LayoutName.isEmpty()) {
            continue;
        }
        for (const QString& field : printing::LayoutFields(layout)) {
            if (field.contains(QLatin1Char('"'))) {
                return 0;
            }
        }
        named.push_back(layout);
        saved += printing::LayoutLine(layout) + QStringLiteral("\r\n");
    }
    printing::PrintLayoutTable again;
    if (!printing::ReadLayoutText(saved, again).isEmpty() ||
        again.PrintLayoutCount != static_cast<int>(named.size())) {
        std::abort();
    }
    for (size_t i = 0; i < named.size(); ++i) {
        if (!(again.PrintLayouts[i + 1] == named[i])) {
            std::abort();
        }
    }
    return 0;
}
