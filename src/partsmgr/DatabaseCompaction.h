#pragma once

#include "platform/system/FileResult.h"

namespace partsmgr {

// Replaces "Zuruda.mdb" in `dataDir` by its compacted copy, made as "tmp.mdb" (an old "tmp.mdb"
// is deleted first). The copy takes the database's name in one rename, so the database is never
// missing: every failure leaves "Zuruda.mdb" as it was.
// Every connection to the database must be closed.
platform::FileResult CompactPartsDatabase(const QString& dataDir);

} // namespace partsmgr
