#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {

// The file that replacing `path` replaces: `path` itself when it is a regular file or missing,
// the file its links lead to when it is a link to a regular file. Anything else (a link to a
// device, a FIFO or a folder, a dangling link, a device or FIFO in its own right) is not ours
// to replace: nothing then, with the reason in `error`.
std::optional<QString> ReplacementTarget(const QString& path, QString* error = nullptr);

// Renames the finished file `source` over the replacement target of `target`, then syncs the
// target's folder so that after a power cut either the old or the new file is there. `source`
// must be on the target's file system. False with the reason in `error`; `source` is then
// left where it was for the caller to remove.
bool ReplaceFile(const QString& source, const QString& target, QString* error = nullptr);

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

    // False with the reason in `error` when the target may not or cannot be replaced.
    bool Open(QString* error = nullptr);
    bool Write(const char* data, qsizetype size, QString* error = nullptr);
    bool Write(const QByteArray& bytes, QString* error = nullptr) {
        return Write(bytes.constData(), bytes.size(), error);
    }
    // Moves to `offset` from the start; a write past the end leaves zeros in between.
    bool Seek(qint64 offset, QString* error = nullptr);
    // Up to `size` bytes from the current position, fewer at the end; -1 on failure.
    qint64 Read(char* data, qsizetype size, QString* error = nullptr);
    // The bytes written so far, 0 before Open.
    qint64 Size() const;
    bool Commit(QString* error = nullptr);

private:
    bool Fail(int errorNumber, QString* error);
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
