#pragma once

#include "platform/data/Bookmark.h"

#include <optional>
#include <vector>

namespace platform {
class Recordset;
}

namespace palette {

class ThumbnailPager;

// The sub-category lists of backgrounds and bodies: each entry names a range of part numbers.
// The first row found for an entry is remembered for as long as the palette is open, so a
// second choice of it needs no search.
class SubCategoryJumps {
public:
    explicit SubCategoryJumps(int category);

    // Puts the cursor on the first part of entry `entry` and gives that part's number; nothing
    // (and the cursor where it stood) when the range holds no part of the category.
    std::optional<int> Find(platform::Recordset& rows, const ThumbnailPager& pager, int entry);

private:
    int category_;
    std::vector<std::optional<platform::Bookmark>> found_;
};

} // namespace palette
