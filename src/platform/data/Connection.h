#pragma once

#include "platform/data/TableSchema.h"

#include <QElapsedTimer>
#include <QString>
#include <functional>
#include <memory>

struct sqlite3;

namespace platform {

// An open connection to one database file holding the table of a schema.
class Connection {
public:
    enum class Mode {
        ReadOnly,  // an existing database, never written
        ReadWrite, // an existing database, written through transactions
        Create,    // a new, empty file (the file must not hold anything yet)
    };

    // Opens `path`. For ReadOnly and ReadWrite the file is first opened read-only and checked
    // to be a database with the schema's table and all its fields, so that a foreign or corrupt
    // file is refused without being touched. A write that a killed writer left unfinished is
    // rolled back before that, where the file and its folder can be written. Throws DataError.
    static std::unique_ptr<Connection> Open(const QString& path, Mode mode, const TableSchema& schema);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* handle() const { return db_; }
    const QString& path() const { return path_; }
    bool readOnly() const { return readOnly_; }
    const TableSchema& schema() const { return schema_; }

    // Runs SQL text of our own (never outside input) that returns no rows.
    void Exec(const char* sql);

    // While another connection or program holds the file, a step waits a few seconds in short
    // pauses before it fails as busy; `whileWaiting` runs at each pause (a window lets its events
    // run) and ends the wait at once by returning false. Empty: the wait only pauses.
    void SetBusyWait(std::function<bool()> whileWaiting) { whileWaiting_ = std::move(whileWaiting); }

private:
    Connection(sqlite3* db, QString path, bool readOnly, const TableSchema& schema)
        : db_(db), path_(std::move(path)), readOnly_(readOnly), schema_(schema) {}
    static std::unique_ptr<Connection> OpenRaw(const QString& path, int flags, const TableSchema& schema);
    static int Busy(void* connection, int attempt);

    sqlite3* db_;
    QString path_;
    bool readOnly_;
    const TableSchema& schema_;
    std::function<bool()> whileWaiting_;
    QElapsedTimer busySince_;
};

} // namespace platform
