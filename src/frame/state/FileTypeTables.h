#pragma once

#include <QString>
#include <array>

namespace frame {

inline constexpr int kFileTypeSlots = 8;

// The file types of the Open and Save dialogs: names and patterns, slots 0..7, unused
// slots empty. Save slots 0..5 are image formats, slot 6 the portrait document.
struct FileTypeTables {
    std::array<QString, kFileTypeSlots> OpenFormatNames;
    std::array<QString, kFileTypeSlots> OpenFormatPatterns;
    std::array<QString, kFileTypeSlots> SaveFormatNames;
    std::array<QString, kFileTypeSlots> SaveFormatPatterns;
};

inline constexpr int kPortraitSaveSlot = 6;

// Fills the four tables; the session does so each time the composition window loads.
void FillFileTypeTables(FileTypeTables& tables);

} // namespace frame
