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
        Held,           // by another live process
        FolderReadOnly, // to this user, with no lock file in it that this user may write
    };

    // `mode`: the permissions of a new file, less the umask. Whatever the umask, its reading bits
    // are kept, so that every user of a shared folder can test the lock, and so are its writing
    // bits for those who may write the folder, so that they can record themselves.
    LockFile(QString path, mode_t mode);
    ~LockFile();
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    // Takes the lock, on a file that this user may read and write, so that the holder always
    // records itself over whatever anyone else left in the file. Fails, with what is wrong, when
    // something in the lock file's place cannot serve: a link (symbolic or hard), a folder, a FIFO,
    // a socket, a device, or a file that this user may not read and write although it may write
    // the folder.
    // Where the folder is read-only to this user, a file it may not write is passed over:
    // FolderReadOnly.
    Result<Outcome> Take();
    bool IsTaken() const { return fd_ >= 0; }

    // Writes the holder's record into the taken file.
    bool Record(const QByteArray& record);

    // Whether a live process holds the lock of the file at `path`.
    static bool IsHeld(const QString& path);

    // The record in the file at `path` (a few hundred bytes at most); empty when there is none.
    static QByteArray ReadRecord(const QString& path);

private:
    QString path_;
    mode_t mode_;
    int fd_ = -1;
};

} // namespace platform
