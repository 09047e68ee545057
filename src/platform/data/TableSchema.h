#pragma once

#include <QString>
#include <QStringView>
#include <optional>
#include <span>

namespace platform {

class Connection;

enum class FieldKind { Number, Text, Picture };

struct FieldSpec {
    const char* name;
    FieldKind kind;
    bool sortKey = false; // a field of the record sources' order: an edit of it may move the row
};

// The query behind a record source: the row keys (`rowid`) in its order, and that order again
// for searches inside it.
struct RecordSourceQuery {
    const char* keyset;
    const char* orderBy;
};

// A record source text that a program sets on its data controls, and the query it stands for.
struct RecordSourceSpec {
    const char* text;
    RecordSourceQuery query;
};

// The one table of a database file, as the program that uses it describes it. The data layer
// opens, checks, reads and writes by this description and knows nothing else of the table.
// The description must outlive every connection and data control that uses it.
struct TableSchema {
    const char* table;
    std::span<const FieldSpec> fields;         // in table order; the row key is not among them
    std::span<const char* const> create;       // makes the table in an empty database
    std::span<const RecordSourceSpec> sources; // the only record source texts accepted

    int FieldCount() const { return static_cast<int>(fields.size()); }
    // Index of a field, the name matched without regard to letter case.
    std::optional<int> FieldIndex(QStringView name) const;
    // Same, throwing DataError (NoField) for a name that is not a field.
    int RequireField(QStringView name) const;
    // The query of a record source text (letter case and runs of spaces aside); throws
    // DataError (RecordSource) for any other text.
    RecordSourceQuery ResolveRecordSource(const QString& text) const;
};

// Creates the table in an empty database.
void CreateTable(Connection& connection, const TableSchema& schema);
// Throws DataError when the database is not a database at all (OpenFailed) or has no table
// of the schema's name with every field (NoUsableTable). Reads only.
void CheckTable(Connection& connection, const TableSchema& schema);

} // namespace platform
