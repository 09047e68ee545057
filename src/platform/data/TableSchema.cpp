/*
 * Looks up names in a table description and checks that an opened database matches it. Field names
 * and record source texts are found by linear scan, ignoring letter case. CheckTable goes from
 * coarse to fine: the file must be readable, the table must have columns, every described field
 * must exist, and rows must be reachable by rowid. The first failure ends the check with a
 * DataError.
 */
#include "platform/data/TableSchema.h"

#include "platform/data/Connection.h"
#include "platform/data/DataError.h"
#include "platform/data/Statement.h"

#include <QSet>
#include <QString>

namespace platform {

std::optional<int> TableSchema::FieldIndex(QStringView name) const {
    for (int i = 0; i < FieldCount(); ++i) {
        if (name.compare(QLatin1String(fields[i].name), Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return std::nullopt;
}

int TableSchema::RequireField(QStringView name) const {
    if (auto index = FieldIndex(name)) {
        return *index;
    }
    throw DataError(DataError::Kind::NoField,
                    QStringLiteral("%1 にﾌｨｰﾙﾄﾞ \"%2\" はありません").arg(table).arg(name));
}

RecordSourceQuery TableSchema::ResolveRecordSource(const QString& text) const {
    // Trims the ends and shrinks inner whitespace to single spaces. Only the caller's text is
    // treated so; a schema text must already have that form to match.
    const QString wanted = text.simplified();
    for (const RecordSourceSpec& source : sources) {
        if (wanted.compare(QLatin1String(source.text), Qt::CaseInsensitive) == 0) {
            return source.query;
        }
    }
    throw DataError(DataError::Kind::RecordSource, QStringLiteral("ﾚｺｰﾄﾞｿｰｽ \"%1\" は使えません").arg(text));
}

void CreateTable(Connection& connection, const TableSchema& schema) {
    for (const char* statement : schema.create) {
        connection.Exec(statement);
    }
}

void CheckTable(Connection& connection, const TableSchema& schema) {
    const QString table = QString::fromLatin1(schema.table);
    QSet<QString> columns;
    try {
        // SQLite reads a file lazily, so one that is not a database may fail only when queried;
        // hence OpenFailed here and NoUsableTable further down.
        Statement info(connection.handle(), "SELECT name FROM pragma_table_info(?)");
        info.Bind(1, FieldValue::Text(table));
        while (info.Step()) {
            columns.insert(info.Value(0).ToText().toLower());
        }
    } catch (const DataError& error) {
        throw DataError(
            DataError::Kind::OpenFailed,
            QStringLiteral("%1 は読めるﾃﾞｰﾀﾍﾞｰｽではありません: %2").arg(connection.path(), error.message()));
    }
    // An unknown table name yields no rows rather than an error.
    if (columns.isEmpty()) {
        throw DataError(DataError::Kind::NoUsableTable,
                        QStringLiteral("%1 にﾃｰﾌﾞﾙ %2 はありません").arg(connection.path(), table));
    }
    for (const FieldSpec& field : schema.fields) {
        if (!columns.contains(QString::fromLatin1(field.name).toLower())) {
            throw DataError(DataError::Kind::NoUsableTable,
                            QStringLiteral("%2 のﾃｰﾌﾞﾙ %1 にﾌｨｰﾙﾄﾞ %3 はありません")
                                .arg(table, connection.path(), QString::fromLatin1(field.name)));
        }
    }
    try {
        // Rows are reached by their rowid: a view or a table without one cannot be browsed.
        Statement kind(connection.handle(), "SELECT type FROM sqlite_master WHERE name = ? COLLATE NOCASE");
        kind.Bind(1, FieldValue::Text(table));
        const bool isTable = kind.Step() && kind.Value(0).ToText() == QStringLiteral("table");
        kind.Reset();
        // A table name cannot be a bound parameter, so it is joined into the SQL. Without a rowid
        // the prepare itself throws; an empty table passes, since the result of Step is not looked
        // at.
        Statement key(connection.handle(),
                      (QByteArray("SELECT rowid FROM ") + schema.table + " LIMIT 1").constData());
        key.Step();
        key.Reset();
        if (!isTable) {
            throw DataError(DataError::Kind::NoUsableTable,
                            QStringLiteral("%1 はﾃｰﾌﾞﾙではありません").arg(table));
        }
    } catch (const DataError& error) {
        throw DataError(
            DataError::Kind::NoUsableTable,
            QStringLiteral("%2 のﾃｰﾌﾞﾙ %1 を読めません: %3").arg(table, connection.path(), error.message()));
    }
}

} // namespace platform
