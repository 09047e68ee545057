/*
 * Fills a temporary database beside the target and moves it into place at the end. Failures of the
 * engine do not leave as exceptions: the first one is kept in `error_`, turns later AddRow calls
 * into no-ops and is returned by Commit, so callers need to check only there. The statement, the
 * connection and the temporary name are held while rows can be added and released by Commit or
 * Discard.
 */
#include "platform/data/DatabaseBuilder.h"

#include "platform/data/Connection.h"
#include "platform/data/DataError.h"
#include "platform/data/FileSync.h"
#include "platform/data/Statement.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/FileErrorText.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace platform {

namespace {

// "INSERT INTO table (field, ...) VALUES (?, ...)" over every field of the schema.
QByteArray InsertSql(const TableSchema& schema) {
    // One loop fills both lists, so the placeholders match the fields in number and order: fields
    // A and B of table T give "INSERT INTO T (A, B) VALUES (?, ?)".
    QByteArray columns;
    QByteArray values;
    for (const FieldSpec& field : schema.fields) {
        columns += columns.isEmpty() ? "" : ", ";
        columns += field.name;
        values += values.isEmpty() ? "?" : ", ?";
    }
    return QByteArray("INSERT INTO ") + schema.table + " (" + columns + ") VALUES (" + values + ")";
}

} // namespace

DatabaseBuilder::DatabaseBuilder(const QString& path, const TableSchema& schema)
    : schema_(schema), path_(path) {
    // The same folder means the same file system, which a rename needs. For "/d/x.db" the name is
    // "/d/.x.db." plus six characters chosen by Qt.
    QTemporaryFile temp(QFileInfo(path).absolutePath() + QStringLiteral("/.") + QFileInfo(path).fileName() +
                        QStringLiteral(".XXXXXX"));
    // The file must outlive `temp`, which is destroyed when the constructor ends; Discard takes
    // over its removal.
    temp.setAutoRemove(false);
    if (!temp.open()) {
        error_ = QStringLiteral("%1 のﾌｫﾙﾀﾞにﾌｧｲﾙを作れません: %2").arg(path, platform::FileErrorText(temp));
        return;
    }
    tempPath_ = temp.fileName();
    // A database is a shared file like any other the programs write, not a private one.
    temp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::ReadOther);
    temp.close();
    try {
        connection_ = Connection::Open(tempPath_, Connection::Mode::Create, schema_);
        CreateTable(*connection_, schema_);
        connection_->Exec("BEGIN");
        // Prepared once and run again for each row. The table has to exist by now, since SQLite
        // looks up its names while preparing.
        insert_ = std::make_unique<Statement>(connection_->handle(), InsertSql(schema_).constData());
    } catch (const DataError& error) {
        error_ = error.message();
    }
}

DatabaseBuilder::~DatabaseBuilder() {
    Discard();
}

void DatabaseBuilder::AddRow(const std::vector<FieldValue>& values) {
    if (!error_.isEmpty()) {
        return;
    }
    // No statement and no error means that Commit has already succeeded.
    if (!insert_) {
        error_ = QStringLiteral("%1 はすでに書き込まれています").arg(path_);
        return;
    }
    try {
        // Thrown into the handler below, so a wrong count is recorded just like an engine failure.
        if (values.size() != schema_.fields.size()) {
            throw DataError(DataError::Kind::BadValue,
                            QStringLiteral("%2 個のﾌｨｰﾙﾄﾞに %1 個の値が渡されました")
                                .arg(values.size())
                                .arg(schema_.fields.size()));
        }
        for (size_t i = 0; i < values.size(); ++i) {
            // SQLite numbers its parameters from 1, so values[0] goes to parameter 1.
            insert_->Bind(static_cast<int>(i) + 1, values[i]);
        }
        insert_->Run();
    } catch (const DataError& error) {
        error_ = error.message();
    }
}

FileResult DatabaseBuilder::Commit() {
    if (error_.isEmpty() && !connection_) {
        return {QStringLiteral("%1 はすでに書き込まれています").arg(path_), true};
    }
    if (error_.isEmpty()) {
        try {
            // Finalized before the connection goes, because sqlite3_close refuses to close a
            // connection that still has statements.
            insert_.reset();
            connection_->Exec("COMMIT");
            connection_.reset();
        } catch (const DataError& error) {
            error_ = error.message();
        }
    }
    if (error_.isEmpty()) {
        // Synced before the rename; otherwise a power failure could leave the final name on a file
        // whose contents never reached the disk.
        error_ = SyncFile(tempPath_).error;
    }
    if (error_.isEmpty()) {
        if (const FileResult replaced = ReplaceFile(tempPath_, path_); !replaced.ok()) {
            error_ = QStringLiteral("%1 に書き込めません: %2").arg(path_, replaced.error);
        }
    }
    if (error_.isEmpty()) {
        // The temporary name is gone after the rename, and clearing it leaves the destructor
        // nothing to remove.
        tempPath_.clear();
        return {};
    }
    // `error_` stays set, so calling Commit again returns the same reason.
    const FileResult failed{error_, true};
    Discard();
    return failed;
}

// Can run more than once, since each step passes over what is already released.
void DatabaseBuilder::Discard() {
    insert_.reset();
    connection_.reset(); // an open transaction is rolled back by closing
    if (!tempPath_.isEmpty()) {
        QFile::remove(tempPath_);
        QFile::remove(tempPath_ + QStringLiteral("-journal"));
        tempPath_.clear();
    }
}

} // namespace platform
