#pragma once

#include "platform/system/FileResult.h"
#include "platform/system/Result.h"

#include <QByteArray>
#include <QString>

namespace platform {

// The file that replacing `path` replaces: `path` itself when it is a regular file or missing,
// the file its links lead to when it is a link to a regular file. Anything else (a link to a
// device, a FIFO or a folder, a dangling link, a device or FIFO in its own right) is not ours
// to replace, nor is a file that this user may not write (read-only, as a safe save of other
// programs keeps it): the reason then.
Result<QString> ReplacementTarget(const QString& path);

// Renames the finished file `source` over the replacement target of `target`, then syncs the
// target's folder so that after a power cut either the old or the new file is there. `source`
// must be on the target's file system. On failure `source` is left where it was for the caller
// to remove.
FileResult ReplaceFile(const QString& source, const QString& target);

// A replacing write in steps, for content that is produced piece by piece: the content goes
// to a temporary file beside the target, and Commit syncs it and renames it over the target.
// A write that is not committed (a failure, or the object going away) removes its temporary
// file and leaves the target as it was. What was written can be read back and overwritten
// (Seek), for formats that patch their file as they go.
class AtomicFile {
public:
    explicit AtomicFile(const QString& path);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Fails when the target may not or cannot be replaced. Every result is of a write.
    FileResult Open();
    FileResult Write(const char* data, qsizetype size);
    FileResult Write(const QByteArray& bytes) { return Write(bytes.constData(), bytes.size()); }
    // Moves to `offset` from the start; a write past the end leaves zeros in between.
    FileResult Seek(qint64 offset);
    // How many bytes it read from the current position: `size`, fewer at the end.
    Result<qint64> Read(char* data, qsizetype size);
    // The bytes written so far, 0 before Open.
    qint64 Size() const;
    FileResult Commit();

private:
    FileResult Fail(int errorNumber);
    void Discard();

    QString path_;
    QString target_;
    QString temp_;
    int fd_ = -1;
};

// Temporary files of replacing writes that a process left behind when it was killed, in
// `folder`: those of the exact name the writes give them, whose writer no longer runs.
// Removed; anything else in the folder is left alone.
void RemoveLeftoverTemporaries(const QString& folder);

} // namespace platform
