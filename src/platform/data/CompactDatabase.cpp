/*
 * Reserves the target name with an exclusive create, has SQLite vacuum the source into that empty
 * file, reopens the result to check its table and finally syncs it to disk. Each step runs only if
 * the one before it succeeded, and a DataError from the engine steps is turned into a FileResult.
 * The target is removed only when this call created it, so a file that was there before stays
 * untouched.
 */
#include "platform/data/CompactDatabase.h"

#include "platform/data/Connection.h"
#include "platform/data/DataError.h"
#include "platform/data/FileSync.h"
#include "platform/data/Statement.h"

#include "platform/system/FileErrorText.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// The copy's file is made here, empty (the engine fills an empty file), since the engine tells a
// folder it may not write in as a missing file. An existing file is never taken for the copy.
FileResult CreateCopyFile(const QString& target) {
    // O_EXCL makes the existence test and the creation one step, so no other program can slip a
    // file in between.
    const int fd =
        ::open(QFile::encodeName(target).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
        ::close(fd);
        return {};
    }
    // Saved at once, because the later calls may overwrite errno.
    const int reason = errno;
    if (reason == EEXIST) {
        return {QStringLiteral("%1 はすでにあります").arg(target), true};
    }
    const QString folder = QFileInfo(target).absolutePath();
    if (reason == ENOENT) {
        return {QStringLiteral("%1: %2").arg(folder, FileProblemText(FileProblem::FolderNotFound)), true};
    }
    return {QStringLiteral("%1: %2 (%3)")
                .arg(folder, FileProblemText(FileProblem::FolderReadOnly), SystemErrorText(reason)),
            true};
}

FileResult WriteCopy(const QString& source, const QString& target, const TableSchema& schema) {
    try {
        auto from = Connection::Open(source, Connection::Mode::ReadOnly, schema);
        // Declared after the connection, so it is destroyed first, while its connection is still
        // open.
        Statement vacuum(from->handle(), "VACUUM INTO ?");
        vacuum.Bind(1, FieldValue::Text(QFileInfo(target).absoluteFilePath()));
        vacuum.Run();
    } catch (const DataError& error) {
        return {error.message(), true};
    }
    try {
        // The returned connection is dropped at the end of this statement, so the copy is closed
        // again before it is synced.
        Connection::Open(target, Connection::Mode::ReadOnly, schema);
    } catch (const DataError& error) {
        return {QStringLiteral("最適化したｺﾋﾟｰが使えません: %1").arg(error.message()), true};
    }
    return SyncFile(target);
}

} // namespace

FileResult CompactDatabase(const QString& source, const QString& target, const TableSchema& schema) {
    if (const FileResult created = CreateCopyFile(target); !created.ok()) {
        return created;
    }
    const FileResult written = WriteCopy(source, target, schema);
    if (!written.ok()) {
        QFile::remove(target);
    }
    return written;
}

} // namespace platform
