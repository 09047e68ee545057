/*
 * Accepts a path only when its stat data says regular file, links followed, and otherwise returns
 * the reason as text. OpenRegularFile tests the very descriptor that is then read from, while
 * IsRegularFile opens nothing and answers for the path at that moment.
 */
#include "platform/system/RegularFile.h"

#include "platform/system/FileErrorText.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

QString NotRegularFileReason() {
    return QStringLiteral("通常のﾌｧｲﾙではありません");
}

FileResult OpenRegularFile(QFile& file, const QString& path) {
    // Without O_NONBLOCK opening a FIFO waits for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return {SystemErrorText(errno)};
    }
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return {NotRegularFileReason()};
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // AutoCloseHandle hands fd to `file` only when this open succeeds, so the failure branch still
    // closes it.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {FileErrorText(file)};
    }
    return {};
}

FileResult IsRegularFile(const QString& path) {
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        return {SystemErrorText(errno)};
    }
    if (!S_ISREG(info.st_mode)) {
        return {NotRegularFileReason()};
    }
    return {};
}

} // namespace platform
