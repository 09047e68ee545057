#include "frame/state/PaletteInputs.h"

#include "common/DataFiles.h"
#include "common/PartsTable.h"
#include "platform/system/Rounding.h"

namespace frame {

void ChoosePaletteCategory(PaletteInputs& palette, int c) {
    const bool userImages = c == common::kUserImageCategory;
    // The palette names its database in small letters; the data-file look-up finds it as spelt.
    palette.PartsDatabaseName =
        QString::fromLatin1(userImages ? common::kUserImagesDatabaseFile : common::kPartsDatabaseFile)
            .toLower();
    palette.CategoryCode = platform::ToInt16(c);
    palette.RecsPerPart = platform::ToInt16(common::RowsPerPart(c));
    palette.PaletteAtEnd = 0;
}

} // namespace frame
