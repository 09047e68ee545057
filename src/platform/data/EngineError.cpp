/*
 * Turns an SQLite result code into a message for the user: a cause chosen by the code, followed by
 * SQLite's own detail in brackets. The primary code picks the group, and the extended code or the
 * system's errno narrows it where the group is too broad.
 */
#include "platform/data/EngineError.h"

#include "platform/system/FileErrorText.h"

#include <sqlite3.h>

namespace platform {

namespace {

QString CauseText(sqlite3* db, int rc) {
    // The low byte holds the primary code: SQLITE_IOERR_READ is 266, and 266 & 0xff is 10,
    // SQLITE_IOERR.
    switch (rc & 0xff) {
    case SQLITE_FULL:
        return FileProblemText(FileProblem::DiskFull);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return FileProblemText(FileProblem::InUse);
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return FileProblemText(FileProblem::Damaged);
    case SQLITE_READONLY:
        // A folder that cannot be written holds no journal, so the file itself cannot change.
        return FileProblemText(rc == SQLITE_READONLY_DIRECTORY ? FileProblem::FolderReadOnly
                                                               : FileProblem::ReadOnly);
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return FileProblemText(FileProblem::AccessDenied);
    case SQLITE_NOMEM:
        return FileProblemText(FileProblem::OutOfMemory);
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
        // The system's errno behind the failure, where the engine kept it, says the most.
        if (const int systemError = db ? sqlite3_system_errno(db) : 0) {
            return SystemErrorText(systemError);
        }
        // Compares the full code this time, because the primary one no longer tells reading from
        // writing.
        switch (rc) {
        case SQLITE_CANTOPEN:
            return FileProblemText(FileProblem::Other);
        case SQLITE_IOERR_READ:
        case SQLITE_IOERR_SHORT_READ:
            return FileProblemText(FileProblem::ReadError);
        case SQLITE_IOERR_WRITE:
        case SQLITE_IOERR_FSYNC:
        case SQLITE_IOERR_TRUNCATE:
            return FileProblemText(FileProblem::WriteError);
        default:
            return FileProblemText(FileProblem::DeviceError);
        }
    default:
        return QStringLiteral("ﾃﾞｰﾀﾍﾞｰｽのｴﾗｰです");
    }
}

} // namespace

// With a connection, the detail describes its latest failed call, so this must run before that
// connection is used again or closed. Without one, only the general text for the code is
// available.
QString EngineErrorText(sqlite3* db, int rc) {
    const char* const detail = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return QStringLiteral("%1 (%2)").arg(CauseText(db, rc), QString::fromUtf8(detail));
}

} // namespace platform
