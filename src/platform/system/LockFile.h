#pragma once

#include "platform/system/Result.h"

#include <QByteArray>
#include <QString>
#include <sys/types.h>

namespace platform {

// An advisory lock on a file, held for as long as this object lives. The kernel releases it when
// the process ends, however it ends, so a lock file that a crash left behind is free again. The
// file is never removed or replaced: a new file under the same name would be a second lock. It
// carries a short record of its holder for the message of a start that finds it held.
class LockFile {
public:
    enum class Outcome {
        Taken,
        Held, // by another live process
    };

    // `mode`: the permissions of a new file, less the umask. Whatever the umask, its reading bits
    // are kept, so that every user of a shared folder can test the lock, and so are its writing
    // bits for those who may write the folder, so that they can record themselves.
    LockFile(QString path, mode_t mode);
    ~LockFile();
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    // Takes the lock. Fails, with the reason, when the file cannot serve as a lock: the folder
    // cannot hold it, or it is no regular file. A file that this process may only read is locked
    // all the same (flock works on a descriptor opened for reading).
    Result<Outcome> Take();
    bool IsTaken() const { return fd_ >= 0; }

    // Writes the holder's record into the taken file; false where the file may only be read.
    bool Record(const QByteArray& record);

    // Whether a live process holds the lock of the file at `path`.
    static bool IsHeld(const QString& path);

    // The record in the file at `path` (a few hundred bytes at most); empty when there is none.
    static QByteArray ReadRecord(const QString& path);

private:
    QString path_;
    mode_t mode_;
    int fd_ = -1;
    bool writable_ = false;
};

} // namespace platform
