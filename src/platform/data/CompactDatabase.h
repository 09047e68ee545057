#pragma once

#include "platform/data/TableSchema.h"

#include "platform/system/FileResult.h"

namespace platform {

// Writes a compacted copy of the database `source` to the new file `target`, checks that the
// copy opens as a database of `schema` and forces it onto the disk. The source is only
// read; renaming the copy over it is the caller's step. A target that already exists is
// refused, so an old copy is never mistaken for a new one; a folder that cannot be written is
// told as such.
// On failure no target file is left behind.
FileResult CompactDatabase(const QString& source, const QString& target, const TableSchema& schema);

} // namespace platform
