/*
 * Points the palette at category c: its database, code and rows per part, with PaletteAtEnd
 * cleared. Only the user image category gets photo.mdb.
 */
#include "frame/PaletteInputs.h"

#include "common/PartsTable.h"
#include "platform/system/Rounding.h"

namespace frame {

void ChoosePaletteCategory(PaletteInputs& palette, int c) {
    const bool userImages = c == common::kUserImageCategory;
    palette.PartsDatabaseName = userImages ? QStringLiteral("photo.mdb") : QStringLiteral("zuruda.mdb");
    palette.CategoryCode = platform::ToInt16(c);
    palette.RecsPerPart = platform::ToInt16(common::RowsPerPart(c));
    palette.PaletteAtEnd = 0;
}

} // namespace frame
