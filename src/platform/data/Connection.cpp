#include "platform/data/Connection.h"

#include "platform/data/DataError.h"
#include "platform/data/EngineError.h"
#include "platform/system/RegularFile.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>
#include <unistd.h>

namespace platform {

namespace {

// Another connection (the other window's data control on the same file) may hold a lock for a
// moment; wait for it rather than fail at once.
constexpr int kBusyTimeoutMs = 5000;
// Short enough for a window that runs its events while it waits to stay responsive.
constexpr int kBusyPauseMs = 20;

// A journal left beside the file by a writer that died mid-transaction: SQLite must play it
// back before anyone reads the file, which needs write access to the file and its folder.
bool HasWritableJournal(const QString& path) {
    const QFileInfo journal(path + QStringLiteral("-journal"));
    const QFileInfo file(path);
    return journal.isFile() && journal.size() > 0 && file.isWritable() &&
           ::access(QFile::encodeName(file.absolutePath()).constData(), W_OK | X_OK) == 0;
}

} // namespace

std::unique_ptr<Connection> Connection::OpenRaw(const QString& path, int flags, const TableSchema& schema) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString reason = EngineErrorText(db, rc);
        sqlite3_close(db);
        throw DataError(DataError::Kind::OpenFailed, QStringLiteral("%1 を開けません: %2").arg(path, reason));
    }
    sqlite3_extended_result_codes(db, 1);
    std::unique_ptr<Connection> connection(
        new Connection(db, path, (flags & SQLITE_OPEN_READONLY) != 0, schema));
    sqlite3_busy_handler(db, &Connection::Busy, connection.get());
    return connection;
}

int Connection::Busy(void* self, int attempt) {
    auto* connection = static_cast<Connection*>(self);
    if (attempt == 0) {
        connection->busySince_.start();
    }
    if (connection->busySince_.elapsed() >= kBusyTimeoutMs ||
        (connection->whileWaiting_ && !connection->whileWaiting_())) {
        return 0;
    }
    sqlite3_sleep(kBusyPauseMs);
    return 1;
}

std::unique_ptr<Connection> Connection::Open(const QString& path, Mode mode, const TableSchema& schema) {
    if (mode == Mode::Create) {
        auto connection = OpenRaw(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, schema);
        connection->Exec("PRAGMA synchronous=FULL");
        return connection;
    }
    // The engine would wait on a FIFO for a writer; only a regular file can be a database.
    if (const FileResult regular = IsRegularFile(path); !regular.ok()) {
        throw DataError(DataError::Kind::OpenFailed,
                        QStringLiteral("%1 を開けません: %2").arg(path, regular.error));
    }
    if (HasWritableJournal(path)) {
        // The first read of a writing connection rolls the interrupted write back.
        OpenRaw(path, SQLITE_OPEN_READWRITE, schema)->Exec("SELECT count(*) FROM sqlite_master");
    }
    auto connection = OpenRaw(path, SQLITE_OPEN_READONLY, schema);
    CheckTable(*connection, schema);
    if (mode == Mode::ReadOnly) {
        return connection;
    }
    connection.reset();
    connection = OpenRaw(path, SQLITE_OPEN_READWRITE, schema);
    connection->Exec("PRAGMA synchronous=FULL");
    return connection;
}

Connection::~Connection() {
    sqlite3_close(db_);
}

void Connection::Exec(const char* sql) {
    if (const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); rc != SQLITE_OK) {
        throw DataError(DataError::Kind::Engine, EngineErrorText(db_, rc));
    }
}

} // namespace platform
