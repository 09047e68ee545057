#include "printing/PrintLayoutFile.h"

#include "platform/system/ItemLine.h"
#include "platform/system/TextFile.h"

namespace printing {

QString LayoutLine(const PrintLayout& layout) {
    std::vector<platform::LineItem> items;
    for (const QString& field : LayoutFields(layout)) {
        items.emplace_back(field);
    }
    return platform::FormatItemLine(items);
}

std::optional<PrintLayout> ParseLayoutLine(const QString& line) {
    const platform::ItemLineResult parsed = platform::ParseItemLine(line);
    if (!parsed.ok() || parsed.items.size() != kLayoutFieldCount) {
        return std::nullopt;
    }
    std::array<QString, kLayoutFieldCount> fields;
    for (size_t i = 0; i < parsed.items.size(); ++i) {
        // A number written without quotes reads as its digits; a truth value is no layout value.
        if (const auto* text = std::get_if<QString>(&parsed.items[i])) {
            fields[i] = *text;
        } else if (const auto* number = std::get_if<int64_t>(&parsed.items[i])) {
            fields[i] = QString::number(*number);
        } else {
            return std::nullopt;
        }
    }
    return LayoutFromFields(fields);
}

QStringList ReadLayoutFile(const QString& path, PrintLayoutTable& table) {
    // Slots past the new count are emptied too, so a save never writes back a layout the file
    // no longer holds.
    table = PrintLayoutTable{};
    QString error;
    const std::optional<QStringList> lines = platform::ReadShiftJisLines(path, &error);
    if (!lines) {
        return {QStringLiteral("%1 を読めません (%2)").arg(path, error)};
    }
    QStringList problems;
    for (qsizetype i = 0; i < lines->size(); ++i) {
        const std::optional<PrintLayout> layout = ParseLayoutLine(lines->at(i));
        if (!layout) {
            problems << QStringLiteral("%1 行目は用紙設定として読めません").arg(i + 1);
        } else if (table.PrintLayoutCount == kMaxPrintLayouts) {
            problems
                << QStringLiteral("%1 行目は最大登録数 %2 を超えています").arg(i + 1).arg(kMaxPrintLayouts);
        } else {
            table.PrintLayouts[++table.PrintLayoutCount] = *layout;
        }
    }
    return problems;
}
bool WriteLayoutFile(const QString& path, const PrintLayoutTable& table, QString* error) {
    QStringList lines;
    for (int slot = 1; slot <= kMaxPrintLayouts; ++slot) {
        if (!table.PrintLayouts[slot].LayoutName.isEmpty()) {
            lines << LayoutLine(table.PrintLayouts[slot]);
        }
    }
    return platform::WriteShiftJisLines(path, lines, error);
}

} // namespace printing
