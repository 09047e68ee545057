/*
 * Converts between the layouts file and the slot table. Reading empties the table, fills it from
 * slot 1 and gathers problem texts; any problem clears WholeFileRead, and writing then refuses, so
 * a partly read file is not replaced by the part that was understood.
 */
#include "printing/PrintLayoutFile.h"

#include "platform/system/FieldReader.h"
#include "platform/system/ItemLine.h"
#include "platform/system/TextFile.h"

#include <QFileInfo>

namespace printing {

QString LayoutLine(const PrintLayout& layout) {
    std::vector<platform::LineItem> items;
    for (const QString& field : LayoutFields(layout)) {
        items.emplace_back(field);
    }
    return platform::FormatItemLine(items);
}

QStringList ReadLayoutText(const QString& text, PrintLayoutTable& table) {
    // Slots past the new count are emptied too, so a save never writes back a layout the file
    // no longer holds.
    table = PrintLayoutTable{};
    platform::FieldReader reader(text);
    QStringList problems;
    while (!reader.AtEndAfterBlankLines()) {
        // Taken before the fields are read, so that a message names the line where the layout
        // starts, not where it breaks off.
        const int line = reader.Line();
        // Tested only when more text follows, so a file of exactly 50 layouts is read without a
        // problem.
        if (table.PrintLayoutCount == kMaxPrintLayouts) {
            problems << QStringLiteral("%1 行目から先は最大登録数 %2 を超えています")
                            .arg(line)
                            .arg(kMaxPrintLayouts);
            break;
        }
        std::array<QString, kLayoutFieldCount> fields;
        int read = 0;
        while (read < kLayoutFieldCount) {
            const std::optional<QString> field = reader.Next();
            if (!field) {
                break;
            }
            fields[read++] = *field;
        }
        // An incomplete layout is not stored: of 13 fields, the first nine fill slot 1 and the
        // other four are reported.
        if (read < kLayoutFieldCount) {
            problems << QStringLiteral(
                            "%1 行目からの用紙設定は項目が %2 個で終わっています (%3 個のはずです)")
                            .arg(line)
                            .arg(read)
                            .arg(kLayoutFieldCount);
            break;
        }
        // The count goes up first, so the first layout lands in slot 1 and slot 0 stays unused.
        table.PrintLayouts[++table.PrintLayoutCount] = LayoutFromFields(fields);
    }
    // Problems found by the reader itself also mark the file as not read whole, even when every
    // layout was stored.
    problems = reader.Problems() + problems;
    table.WholeFileRead = problems.isEmpty();
    return problems;
}

QStringList ReadLayoutFile(const QString& path, PrintLayoutTable& table) {
    const platform::Result<QString> text = platform::ReadShiftJisText(path);
    if (!text.ok()) {
        // Layouts from an earlier load do not survive a failed one. The link test below is needed
        // because exists() follows links and would take a dangling one for a missing file.
        table = PrintLayoutTable{};
        // A missing file loses nothing when it is written; any other must be kept.
        table.WholeFileRead = !QFileInfo(path).isSymLink() && !QFileInfo::exists(path);
        return {QStringLiteral("%1 を読めません (%2)").arg(path, text.Error())};
    }
    return ReadLayoutText(text.Value(), table);
}

platform::FileResult WriteLayoutFile(const QString& path, const PrintLayoutTable& table) {
    if (!table.WholeFileRead) {
        return {QStringLiteral("読めなかった所が失われるため、ﾌｧｲﾙはそのままにしました。"
                               "ﾌｧｲﾙを直してから、もう一度操作して下さい。"),
                true};
    }
    QStringList lines;
    for (int slot = 1; slot <= kMaxPrintLayouts; ++slot) {
        // A slot without a name is left out, which closes the gap: layouts in slots 1 and 3 come
        // back in slots 1 and 2 at the next load.
        if (!table.PrintLayouts[slot].LayoutName.isEmpty()) {
            lines << LayoutLine(table.PrintLayouts[slot]);
        }
    }
    return platform::WriteShiftJisLines(path, lines);
}

} // namespace printing
