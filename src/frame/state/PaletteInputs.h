#pragma once

#include <QString>
#include <cstdint>

namespace frame {

// What the parts palette opens on: the category, its rows per part and its database, set by
// whoever opens the palette.
struct PaletteInputs {
    int16_t CategoryCode = 0;
    int16_t RecsPerPart = 0;
    QString PartsDatabaseName;
    int16_t PaletteAtEnd = 0;    // 1 once the pager reached the end of the table
    bool SelectFormOpen = false; // while the palette is open
};

// Points the palette at category `c` (1..22): its rows per part and its database ("photo.mdb"
// for user images, "zuruda.mdb" otherwise), paging from the start.
void ChoosePaletteCategory(PaletteInputs& palette, int c);

} // namespace frame
