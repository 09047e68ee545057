#pragma once

#include <QString>

namespace partsmgr {

// Whether `name` in `folder` may be opened as an additional parts file: not empty, ending in
// ".mdb" in small letters, none of the program's own databases (names compared exactly), and
// an existing file. A name holding a folder separator is refused, so it cannot reach outside
// the folder shown.
bool IsAcceptableAdditionalFile(const QString& folder, const QString& name);

// The additional parts file of a name in a folder; a root folder keeps its single "/".
QString AdditionalFilePath(const QString& folder, const QString& name);

} // namespace partsmgr
