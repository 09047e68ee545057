#include "platform/system/LockFile.h"

#include "platform/system/FileErrorText.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr qint64 kMaxRecord = 1024;

// A descriptor of the regular file at `path`, or -1 with errno set. Nothing planted under the
// name is followed or waited on: a link is refused, and a FIFO opens without blocking and is
// then refused as no regular file.
int OpenRegular(const QString& path, int flags, mode_t mode = 0) {
    const int fd =
        ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, mode);
    if (fd < 0) {
        return -1;
    }
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        errno = EISDIR;
        return -1;
    }
    return fd;
}

// Opens this user's lock file to the other users of its folder, whatever the umask: all may read
// it to test the lock, and those who may write the folder may write the record too.
void OpenToFolderUsers(int fd, const QString& path, mode_t mode) {
    struct stat folder = {};
    const mode_t folderWrites = ::stat(QFile::encodeName(QFileInfo(path).path()).constData(), &folder) == 0
                                    ? folder.st_mode & 0022
                                    : 0;
    const mode_t wanted = mode & (0444 | folderWrites);
    struct stat info = {};
    if (::fstat(fd, &info) == 0 && info.st_uid == ::geteuid() && (info.st_mode & wanted) != wanted) {
        ::fchmod(fd, (info.st_mode & 07777) | wanted);
    }
}

// The exclusive lock; another program's look (IsHeld) holds a shared lock for a moment, so a busy
// lock is tried a few times before it counts as held.
bool TakeExclusive(int fd) {
    constexpr int kTries = 5;
    constexpr useconds_t kPauseUs = 10000;
    for (int attempt = 1;; ++attempt) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            return true;
        }
        if (errno != EWOULDBLOCK || attempt == kTries) {
            return false;
        }
        ::usleep(kPauseUs);
    }
}

} // namespace

LockFile::LockFile(QString path, mode_t mode) : path_(std::move(path)), mode_(mode) {}

LockFile::~LockFile() {
    if (fd_ < 0) {
        return;
    }
    if (writable_) {
        // A record that outlived its run would name a holder that is gone.
        [[maybe_unused]] const int cleared = ::ftruncate(fd_, 0);
    }
    ::close(fd_); // releases the lock
}

Result<LockFile::Outcome> LockFile::Take() {
    if (fd_ >= 0) {
        return Outcome::Taken;
    }
    int fd = OpenRegular(path_, O_RDWR | O_CREAT, mode_);
    const bool writable = fd >= 0;
    if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
        fd = OpenRegular(path_, O_RDONLY); // another user's file, or one in a folder that is read-only now
    }
    if (fd < 0) {
        return Failure{SystemErrorText(errno)};
    }
    OpenToFolderUsers(fd, path_, mode_);
    if (!TakeExclusive(fd)) {
        const int reason = errno;
        ::close(fd);
        if (reason == EWOULDBLOCK) {
            return Outcome::Held;
        }
        // Network file systems lock only descriptors opened for writing.
        return Failure{SystemErrorText(reason)};
    }
    fd_ = fd;
    writable_ = writable;
    return Outcome::Taken;
}

bool LockFile::Record(const QByteArray& record) {
    // Written in place, not replaced: the lock belongs to this very file.
    return fd_ >= 0 && writable_ && ::ftruncate(fd_, 0) == 0 &&
           ::pwrite(fd_, record.constData(), static_cast<size_t>(record.size()), 0) == record.size();
}

bool LockFile::IsHeld(const QString& path) {
    const int fd = OpenRegular(path, O_RDONLY);
    if (fd < 0) {
        return false; // never taken; a failed look counts as not found
    }
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

QByteArray LockFile::ReadRecord(const QString& path) {
    const int fd = OpenRegular(path, O_RDONLY);
    if (fd < 0) {
        return {};
    }
    QByteArray record(kMaxRecord, Qt::Uninitialized);
    const ssize_t got = ::pread(fd, record.data(), static_cast<size_t>(record.size()), 0);
    ::close(fd);
    record.truncate(got > 0 ? got : 0);
    return record;
}

} // namespace platform
