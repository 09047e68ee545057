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

bool OpenRegularFile(QFile& file, const QString& path, QString* error) {
    // Without O_NONBLOCK opening a FIFO waits for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        SetError(error, SystemErrorText(errno));
        return false;
    }
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        SetError(error, NotRegularFileReason());
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        SetError(error, FileErrorText(file));
        return false;
    }
    return true;
}

bool IsRegularFile(const QString& path, QString* error) {
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        SetError(error, SystemErrorText(errno));
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        SetError(error, NotRegularFileReason());
        return false;
    }
    return true;
}

} // namespace platform
