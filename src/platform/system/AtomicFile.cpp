#include "platform/system/AtomicFile.h"

#include "platform/system/FileErrorText.h"
#include "platform/system/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// ".<name>.writing-<pid>-<six letters or digits>": hidden, and telling which process wrote it,
// so that a leftover is recognised by its exact name and never taken for a user's file.
const QString kTemporaryMarker = QStringLiteral(".writing-");

const QRegularExpression& TemporaryNamePattern() {
    static const QRegularExpression pattern(QStringLiteral("^\\..+\\.writing-([0-9]{1,9})-[A-Za-z0-9]{6}$"));
    return pattern;
}

QString RandomSuffix() {
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    for (int i = 0; i < 6; ++i) {
        suffix += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)]);
    }
    return suffix;
}

FileResult WriteFailure(const QString& text) {
    return {text, true};
}

FileResult SyncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return WriteFailure(SystemErrorText(errno));
    }
    // Some file systems cannot sync a folder (EINVAL); their renames are as durable as they get.
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    const int reason = errno;
    ::close(fd);
    if (!synced) {
        return WriteFailure(SystemErrorText(reason));
    }
    return {};
}

// This process counts as running too: a write of its own may be under way.
bool WriterRuns(pid_t pid) {
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

// A file that this user may not write is kept as it is, although its folder would let a new file
// take its name: its user made it read-only, or it is another's. Root may write any file.
Result<QString> Writable(const QString& file) {
    if (::faccessat(AT_FDCWD, QFile::encodeName(file).constData(), W_OK, AT_EACCESS) == 0) {
        return file;
    }
    const bool denied = errno == EACCES || errno == EPERM || errno == EROFS;
    return Failure{denied ? FileProblemText(FileProblem::ReadOnly) : SystemErrorText(errno)};
}

} // namespace

Result<QString> ReplacementTarget(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat entry = {};
    if (::lstat(name.constData(), &entry) != 0) {
        if (errno == ENOENT) {
            return path; // a new file
        }
        return Failure{SystemErrorText(errno)};
    }
    if (S_ISREG(entry.st_mode)) {
        return Writable(path);
    }
    if (!S_ISLNK(entry.st_mode)) {
        return Failure{NotRegularFileReason()};
    }
    char* const resolved = ::realpath(name.constData(), nullptr);
    if (!resolved) {
        return Failure{errno == ENOENT ? QStringLiteral("ﾘﾝｸ先のﾌｧｲﾙがありません") : SystemErrorText(errno)};
    }
    const QString target = QFile::decodeName(resolved);
    std::free(resolved);
    struct stat info = {};
    if (::stat(QFile::encodeName(target).constData(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return Failure{QStringLiteral("ﾘﾝｸ先が通常のﾌｧｲﾙではないため、置き換えません")};
    }
    return Writable(target);
}

FileResult ReplaceFile(const QString& source, const QString& target) {
    const Result<QString> real = ReplacementTarget(target);
    if (!real.ok()) {
        return WriteFailure(real.Error());
    }
    if (::rename(QFile::encodeName(source).constData(), QFile::encodeName(real.Value()).constData()) != 0) {
        return WriteFailure(SystemErrorText(errno));
    }
    return SyncFolder(QFileInfo(real.Value()).absolutePath());
}

AtomicFile::AtomicFile(const QString& path) : path_(path) {}

AtomicFile::~AtomicFile() {
    Discard();
}

FileResult AtomicFile::Open() {
    Discard();
    Result<QString> target = ReplacementTarget(path_);
    if (!target.ok()) {
        return WriteFailure(target.Error());
    }
    target_ = std::move(target).Value();
    const QFileInfo info(target_);
    RemoveLeftoverTemporaries(info.absolutePath()); // a killed save's, beside the file saved now
    const QString stem = info.absolutePath() + QStringLiteral("/.") + info.fileName() + kTemporaryMarker +
                         QString::number(::getpid()) + QLatin1Char('-');
    while (fd_ < 0) {
        const QString temp = stem + RandomSuffix();
        fd_ = ::open(QFile::encodeName(temp).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ >= 0) {
            temp_ = temp;
        } else if (errno != EEXIST) {
            return WriteFailure(CreateErrorText(errno));
        }
    }
    // The new file keeps the old one's permissions and, where allowed, its owner.
    struct stat old = {};
    if (::stat(QFile::encodeName(target_).constData(), &old) == 0) {
        static_cast<void>(::fchmod(fd_, old.st_mode & 07777));
        static_cast<void>(::fchown(fd_, old.st_uid, old.st_gid));
    }
    return {};
}

FileResult AtomicFile::Write(const char* data, qsizetype size) {
    if (fd_ < 0) {
        return Fail(EBADF);
    }
    while (size > 0) {
        const ssize_t written = ::write(fd_, data, static_cast<size_t>(size));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Fail(errno);
        }
        // The disk starts on these bytes now, while the rest is made, so that the sync before
        // the rename finds little left to wait for.
        const off_t end = ::lseek(fd_, 0, SEEK_CUR);
        static_cast<void>(::sync_file_range(fd_, end - written, written, SYNC_FILE_RANGE_WRITE));
        data += written;
        size -= written;
    }
    return {};
}

FileResult AtomicFile::Seek(qint64 offset) {
    if (fd_ < 0) {
        return Fail(EBADF);
    }
    if (::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) != offset) {
        return Fail(errno);
    }
    return {};
}

Result<qint64> AtomicFile::Read(char* data, qsizetype size) {
    if (fd_ < 0) {
        return Failure{Fail(EBADF).error};
    }
    qint64 done = 0;
    while (done < size) {
        const ssize_t count = ::read(fd_, data + done, static_cast<size_t>(size - done));
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return Failure{Fail(errno).error};
        }
        if (count == 0) {
            break;
        }
        done += count;
    }
    return done;
}

qint64 AtomicFile::Size() const {
    struct stat info = {};
    return fd_ >= 0 && ::fstat(fd_, &info) == 0 ? info.st_size : 0;
}

FileResult AtomicFile::Commit() {
    if (fd_ < 0) {
        return Fail(EBADF);
    }
    // Every byte is on the disk before the name changes, so a crash never leaves a renamed
    // but empty or partial file.
    if (::fsync(fd_) != 0) {
        return Fail(errno);
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        return Fail(errno);
    }
    FileResult replaced = ReplaceFile(temp_, target_);
    if (!replaced.ok()) {
        Discard();
        return replaced;
    }
    temp_.clear();
    return {};
}

FileResult AtomicFile::Fail(int errorNumber) {
    Discard();
    return WriteFailure(SystemErrorText(errorNumber));
}

void AtomicFile::Discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temp_.isEmpty()) {
        ::unlink(QFile::encodeName(temp_).constData());
        temp_.clear();
    }
}

void RemoveLeftoverTemporaries(const QString& folder) {
    const QDir dir(folder);
    const QStringList names =
        dir.entryList({QLatin1Char('*') + kTemporaryMarker + QLatin1Char('*')}, QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        const QRegularExpressionMatch match = TemporaryNamePattern().match(name);
        if (!match.hasMatch()) {
            continue;
        }
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        struct stat entry = {};
        if (::lstat(path.constData(), &entry) != 0 || !S_ISREG(entry.st_mode) ||
            WriterRuns(static_cast<pid_t>(match.captured(1).toLongLong()))) {
            continue;
        }
        ::unlink(path.constData());
    }
}

} // namespace platform
