#pragma once

#include <QString>

struct sqlite3;

namespace platform {

// What the database engine's failure `rc` on `db` means for the user: the cause in the words
// of the file error texts (disk full, file in use, damaged, read-only, no access, ...), with
// the engine's own English words only as a detail in brackets. `db` may be null.
QString EngineErrorText(sqlite3* db, int rc);

} // namespace platform
