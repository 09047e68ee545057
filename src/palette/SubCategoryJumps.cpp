/*
 * Finds the first part of a sub-category by bookmark or by search, leaving the recordset's cursor
 * on it for the pager to number.
 */
#include "palette/SubCategoryJumps.h"

#include "palette/PaletteTables.h"
#include "palette/ThumbnailPager.h"
#include "platform/data/Recordset.h"

namespace palette {

SubCategoryJumps::SubCategoryJumps(int category)
    : category_(category), found_(SubCategories(category).size()) {}

std::optional<int> SubCategoryJumps::Find(platform::Recordset& rows, const ThumbnailPager& pager, int entry) {
    if (entry < 0 || entry >= static_cast<int>(found_.size())) {
        return std::nullopt;
    }
    // A reference, so the assignment below fills the remembered list itself.
    std::optional<platform::Bookmark>& cached = found_[static_cast<size_t>(entry)];
    if (cached) {
        rows.SetBookmark(*cached);
    } else {
        rows.FindFirst(QString::fromUtf8(SubCategories(category_)[static_cast<size_t>(entry)].criteria));
        if (rows.NoMatch()) {
            return std::nullopt;
        }
        // Only successful searches are remembered; an entry without a match is searched again next
        // time.
        cached = rows.GetBookmark();
    }
    const int part = pager.PartAtCursor();
    if (part == 0) {
        return std::nullopt;
    }
    return part;
}

} // namespace palette
