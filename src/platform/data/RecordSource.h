#pragma once

#include <QString>

namespace platform {

// The queries behind the record sources that the programs set on their data controls. Only
// those texts are accepted; each maps to fixed SQL of our own.
struct RecordSourceQuery {
    const char* keyset;  // the row keys of the record source, in its order
    const char* orderBy; // the same order, for searches inside it
};

// Throws DataError (RecordSource) for any other text.
RecordSourceQuery ResolveRecordSource(const QString& text);

} // namespace platform
