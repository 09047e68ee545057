#pragma once

#include <QFile>
#include <QString>
#include <csignal>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

// A writer process that is killed in the middle of a transaction on the database `path`
// after running `sql`: it leaves a hot journal beside the file, and with a small page cache
// it has already written changed pages into the database itself. True once the process died.
inline bool KillWriterMidTransaction(const QString& path, const char* sql) {
    const QByteArray file = QFile::encodeName(path);
    const pid_t child = fork();
    if (child == 0) {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
            sqlite3_exec(db, "PRAGMA cache_size=2; BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK &&
            sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) {
            raise(SIGKILL);
        }
        _exit(1);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFSIGNALED(status) &&
           QFile::exists(path + QStringLiteral("-journal"));
}

} // namespace testing_support
