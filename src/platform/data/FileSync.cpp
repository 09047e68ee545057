/*
 * Flushes one file to disk through a read-only descriptor of its own, and turns a failed open or
 * fsync into a FileResult carrying the system's error text.
 */
#include "platform/data/FileSync.h"

#include "platform/system/FileErrorText.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

FileResult SyncFile(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return {QStringLiteral("%1 を開けません: %2").arg(path, platform::SystemErrorText(errno)), true};
    }
    const bool synced = ::fsync(fd) == 0;
    // Saved before close, which may itself change errno.
    const int error = errno;
    ::close(fd);
    if (synced) {
        return {};
    }
    return {QStringLiteral("%1 をﾃﾞｨｽｸに書き込めません: %2").arg(path, platform::SystemErrorText(error)),
            true};
}

} // namespace platform
