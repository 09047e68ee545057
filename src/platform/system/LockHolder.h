#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {

// Who holds a program's lock: what its lock file records, so that a start from another session
// can say where the program runs.
struct LockHolder {
    qint64 pid = 0;
    qint64 uid = -1;
    QString user;
    QString host;
    QString display;
    QString runtime; // the runtime folder of its session, where its socket is

    // This process, showing on `display`, with its socket in `runtime`.
    static LockHolder ThisProcess(const QString& display, const QString& runtime);

    // The record as written into the lock file, and read back. Fields that do not belong there
    // (anyone who may write the file can put text into it) are cut to plain characters.
    QByteArray Record() const;
    static std::optional<LockHolder> FromRecord(const QByteArray& record);

    // Whether `other` runs in the same session: the same user and runtime folder on the same host.
    bool SameSession(const LockHolder& other) const;

    // False only for a holder on this host whose process is gone: a record left by a run whose
    // successor could not write the file.
    bool MayBeAlive(const QString& thisHost) const;
};

} // namespace platform
