#include "platform/system/LockFile.h"

#include "platform/system/FileErrorText.h"
#include "platform/system/RegularFile.h"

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

// Nothing planted under the lock file's name is followed or waited on: a link is not opened, and a
// FIFO opens without blocking and is then refused as no regular file.
constexpr int kOpenFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;

// A descriptor for reading of the regular file at `path`, or -1.
int OpenRegularForReading(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | kOpenFlags);
    struct stat info = {};
    if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// What is in the lock file's place instead of a regular file, as the user is told.
QString NotARegularFile(mode_t mode) {
    if (S_ISLNK(mode)) {
        return QStringLiteral("ｼﾝﾎﾞﾘｯｸﾘﾝｸです");
    }
    if (S_ISDIR(mode)) {
        return FileProblemText(FileProblem::IsFolder);
    }
    if (S_ISFIFO(mode)) {
        return QStringLiteral("名前付きﾊﾟｲﾌﾟです");
    }
    if (S_ISSOCK(mode)) {
        return QStringLiteral("ｿｹｯﾄです");
    }
    return NotRegularFileReason();
}

// Why the lock file at `path` could not be opened for reading and writing (`openError`): what is
// in its place, or FolderReadOnly where the folder is read-only to this user.
Result<LockFile::Outcome> Unopened(const QString& path, int openError) {
    const QByteArray name = QFile::encodeName(path);
    struct stat entry = {};
    const bool exists = ::lstat(name.constData(), &entry) == 0;
    if (exists && !S_ISREG(entry.st_mode)) {
        return Failure{NotARegularFile(entry.st_mode)};
    }
    const bool denied = openError == EACCES || openError == EPERM || openError == EROFS;
    if (denied && (!exists || ::access(QFile::encodeName(QFileInfo(path).path()).constData(), W_OK) != 0)) {
        return LockFile::Outcome::FolderReadOnly;
    }
    return Failure{SystemErrorText(openError)};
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
    // A record that outlived its run would name a holder that is gone.
    [[maybe_unused]] const int cleared = ::ftruncate(fd_, 0);
    ::close(fd_); // releases the lock
}

Result<LockFile::Outcome> LockFile::Take() {
    if (fd_ >= 0) {
        return Outcome::Taken;
    }
    const int fd = ::open(QFile::encodeName(path_).constData(), O_RDWR | O_CREAT | kOpenFlags, mode_);
    if (fd < 0) {
        return Unopened(path_, errno);
    }
    struct stat info = {};
    const bool known = ::fstat(fd, &info) == 0;
    if (!known || !S_ISREG(info.st_mode) || info.st_nlink > 1) {
        // A file of more links is another file too, under its other name: the record would go
        // into it and be emptied at the end.
        const QString reason = !known                  ? SystemErrorText(errno)
                               : S_ISREG(info.st_mode) ? QStringLiteral("ﾊｰﾄﾞﾘﾝｸです")
                                                       : NotARegularFile(info.st_mode);
        ::close(fd);
        return Failure{reason};
    }
    OpenToFolderUsers(fd, path_, mode_);
    if (!TakeExclusive(fd)) {
        const int reason = errno;
        ::close(fd);
        if (reason == EWOULDBLOCK) {
            return Outcome::Held;
        }
        return Failure{SystemErrorText(reason)};
    }
    fd_ = fd;
    return Outcome::Taken;
}

bool LockFile::Record(const QByteArray& record) {
    // Written in place, not replaced: the lock belongs to this very file.
    return fd_ >= 0 && ::ftruncate(fd_, 0) == 0 &&
           ::pwrite(fd_, record.constData(), static_cast<size_t>(record.size()), 0) == record.size();
}

bool LockFile::IsHeld(const QString& path) {
    const int fd = OpenRegularForReading(path);
    if (fd < 0) {
        return false; // never taken; a failed look counts as not found
    }
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

QByteArray LockFile::ReadRecord(const QString& path) {
    const int fd = OpenRegularForReading(path);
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
