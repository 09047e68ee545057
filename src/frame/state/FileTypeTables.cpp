/*
 * Fills the name and pattern tables for opening and saving files. A name and its pattern share a
 * slot number, so entries must be added or moved in both arrays together. Each call replaces whole
 * arrays, so filling them again gives the same result.
 */
#include "frame/state/FileTypeTables.h"

namespace frame {

void FillFileTypeTables(FileTypeTables& tables) {
    // Open slot 0 accepts every file, and the portrait type is in slot 5, not in slot 6 as for
    // saving.
    tables.OpenFormatNames = {QStringLiteral("全てのﾌｧｲﾙ"),
                              QStringLiteral("Windows & OS/2 Bitmap"),
                              QStringLiteral("JFIF & JTIF"),
                              QStringLiteral("TIF"),
                              QStringLiteral("Windows Meta file"),
                              QStringLiteral("Pelmora"),
                              QString(),
                              QString()};
    tables.OpenFormatPatterns = {QStringLiteral("*.*"),
                                 QStringLiteral("*.bmp"),
                                 QStringLiteral("*.jpg"),
                                 QStringLiteral("*.tif"),
                                 QStringLiteral("*.wmf"),
                                 QStringLiteral("*.kzt"),
                                 QString(),
                                 QString()};
    // The portrait type must stay at index 6 to match kPortraitSaveSlot.
    tables.SaveFormatNames = {QStringLiteral("Windows Bitmap"),
                              QStringLiteral("OS/2 Bitmap"),
                              QStringLiteral("JFIF"),
                              QStringLiteral("JTIF"),
                              QStringLiteral("TIF"),
                              QStringLiteral("Windows Meta file"),
                              QStringLiteral("Pelmora"),
                              QString()};
    // Slots 0 and 1 share one pattern, as do 2 and 3, so the slot, not the extension, tells those
    // types apart.
    tables.SaveFormatPatterns = {
        QStringLiteral("*.bmp"), QStringLiteral("*.bmp"), QStringLiteral("*.jpg"), QStringLiteral("*.jpg"),
        QStringLiteral("*.tif"), QStringLiteral("*.wmf"), QStringLiteral("*.kzt"), QString()};
}

} // namespace frame
