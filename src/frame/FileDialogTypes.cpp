/*
 * Builds the type lists for the open and save dialogs from fixed slot tables, leaving out slots
 * without a name. Rows can therefore differ from slots, so tableSlots keeps the slot of each row:
 * if only slot 1 is unnamed, row 1 maps to slot 2.
 */
#include "frame/FileDialogTypes.h"

namespace frame {

namespace {

DialogTypes NamedSlots(const std::array<QString, kFileTypeSlots>& names,
                       const std::array<QString, kFileTypeSlots>& patterns, int skippedSlot) {
    DialogTypes listed;
    for (int slot = 0; slot < kFileTypeSlots; ++slot) {
        if (slot != skippedSlot && !names[slot].isEmpty()) {
            listed.types.append({names[slot], patterns[slot]});
            listed.tableSlots.append(slot);
        }
    }
    return listed;
}

} // namespace

DialogTypes OpenDialogTypes(const FileTypeTables& tables) {
    // No slot is -1, so none is skipped.
    return NamedSlots(tables.OpenFormatNames, tables.OpenFormatPatterns, -1);
}

DialogTypes SaveDialogTypes(const FileTypeTables& tables, bool withPortrait) {
    return NamedSlots(tables.SaveFormatNames, tables.SaveFormatPatterns,
                      withPortrait ? -1 : kPortraitSaveSlot);
}

} // namespace frame
