/*
 * Turns the open and save format tables into the list a file dialog shows, and builds the path
 * that Save As writes. Slots without a name are left out, so a position in the list need not equal
 * a table slot; the parallel `tableSlots` list leads back.
 */
#include "frame/document/FileDialogTypes.h"

#include <QDir>

namespace frame {

namespace {

DialogTypes NamedSlots(const std::array<QString, kFileTypeSlots>& names,
                       const std::array<QString, kFileTypeSlots>& patterns, int skippedSlot) {
    DialogTypes listed;
    for (int slot = 0; slot < kFileTypeSlots; ++slot) {
        // A `skippedSlot` of -1 matches no slot, so nothing but empty names is left out.
        if (slot != skippedSlot && !names[slot].isEmpty()) {
            listed.types.append({names[slot], patterns[slot]});
            listed.tableSlots.append(slot);
        }
    }
    return listed;
}

} // namespace

DialogTypes OpenDialogTypes(const FileTypeTables& tables) {
    return NamedSlots(tables.OpenFormatNames, tables.OpenFormatPatterns, -1);
}

DialogTypes SaveDialogTypes(const FileTypeTables& tables, bool withPortrait) {
    return NamedSlots(tables.SaveFormatNames, tables.SaveFormatPatterns,
                      withPortrait ? -1 : kPortraitSaveSlot);
}

QString SaveAsPath(const QString& folder, const QString& title, const QString& pattern) {
    const qsizetype dot = title.indexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? title : title.left(dot);
    // The extension is the last four characters, so title "face.old.png" with pattern "*.bmp"
    // gives "face" + ".bmp".
    return QDir(folder).filePath(base + pattern.right(4));
}

} // namespace frame
