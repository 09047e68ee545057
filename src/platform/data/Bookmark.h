#pragma once

namespace platform {

// Remembers one row of a recordset (its row key); assigning it back returns to that row.
struct Bookmark {
    long long key = 0;
    bool operator==(const Bookmark&) const = default;
};

} // namespace platform
