/*
 * Defines the layout of the table people in SQLite and tests whether an opened database has it.
 * Field names are looked up in kPeopleFields without regard to letter case, and the check compares
 * that same list with the columns found in the file. The check goes from coarse to fine: readable
 * database, table present, fields present, rows reachable by rowid. Each stage relies on the one
 * before it.
 */
#include "platform/data/PeopleTable.h"

#include "platform/data/Connection.h"
#include "platform/data/DataError.h"
#include "platform/data/Statement.h"

#include <QSet>
#include <QString>

namespace platform {

std::optional<int> PeopleFieldIndex(QStringView name) {
    for (int i = 0; i < kPeopleFieldCount; ++i) {
        if (name.compare(QLatin1String(kPeopleFields[i].name), Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return std::nullopt;
}

int RequirePeopleField(QStringView name) {
    if (auto index = PeopleFieldIndex(name)) {
        return *index;
    }
    throw DataError(DataError::Kind::NoField, QStringLiteral("people has no field \"%1\"").arg(name));
}

void CreatePeopleTable(Connection& connection) {
    // The pictures come last in the stored row, so reading the other fields of a row never
    // has to walk through the pictures' overflow pages.
    connection.Exec("CREATE TABLE people ("
                    "row_key INTEGER PRIMARY KEY, "
                    "PictureID INTEGER, FileNo INTEGER, "
                    "who_main TEXT COLLATE NOCASE, who_mask TEXT COLLATE NOCASE, "
                    "PairFile INTEGER, X INTEGER, Y INTEGER, Width INTEGER, Height INTEGER, "
                    "Enable INTEGER, OptionID1 INTEGER, FileCnt INTEGER, "
                    "photo_main BLOB, photo_mask BLOB)");
    // The index inherits NOCASE from the column who_main, and SQLite ends each index entry with
    // the rowid, so it matches an order by PictureID, FileNo, who_main and rowid.
    connection.Exec("CREATE INDEX people_order ON people (PictureID, FileNo, who_main)");
}

void CheckPeopleTable(Connection& connection) {
    QSet<QString> columns;
    try {
        Statement info(connection.handle(), "SELECT name FROM pragma_table_info('people')");
        while (info.Step()) {
            // Both sides of the comparison are put in lower case, so a column "pictureid"
            // satisfies the field PictureID.
            columns.insert(info.Value(0).ToText().toLower());
        }
    } catch (const DataError& error) {
        throw DataError(
            DataError::Kind::OpenFailed,
            QStringLiteral("%1 is not a readable database: %2").arg(connection.path(), error.message()));
    }
    if (columns.isEmpty()) {
        throw DataError(DataError::Kind::NotPartsDatabase,
                        QStringLiteral("%1 has no table people").arg(connection.path()));
    }
    for (const PeopleField& field : kPeopleFields) {
        if (!columns.contains(QString::fromLatin1(field.name).toLower())) {
            throw DataError(DataError::Kind::NotPartsDatabase,
                            QStringLiteral("The table people of %1 has no field %2")
                                .arg(connection.path(), QString::fromLatin1(field.name)));
        }
    }
    try {
        // Rows are reached by their rowid: a view or a table without one cannot be browsed.
        Statement kind(connection.handle(),
                       "SELECT type FROM sqlite_master WHERE name = 'people' COLLATE NOCASE");
        const bool table = kind.Step() && kind.Value(0).ToText() == QStringLiteral("table");
        kind.Reset();
        // A table declared WITHOUT ROWID passes the type test but fails on this query. The result
        // of Step is ignored because an empty table is acceptable.
        Statement key(connection.handle(), "SELECT rowid FROM people LIMIT 1");
        key.Step();
        key.Reset();
        if (!table) {
            // Thrown inside the try on purpose: the handler below wraps it with the path of the
            // database, as it does for engine errors.
            throw DataError(DataError::Kind::NotPartsDatabase, QStringLiteral("people is not a table"));
        }
    } catch (const DataError& error) {
        throw DataError(DataError::Kind::NotPartsDatabase,
                        QStringLiteral("The table people of %1 cannot be browsed: %2")
                            .arg(connection.path(), error.message()));
    }
}

} // namespace platform
