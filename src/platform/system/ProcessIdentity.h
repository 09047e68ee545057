#pragma once

#include "platform/system/Result.h"

#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;

namespace platform {

class LockFile;
struct LockHolder;

// Lets a program announce itself while it runs, so that the other program of the pair can
// refuse to start beside it and a second instance can hand over to the first. The announcement
// is an exclusive lock on a dot file in the program folder itself, where every session of every
// user finds it: the autosave, the settings and the databases live in that folder, so two
// instances on it would overwrite each other's files. A folder that cannot hold the lock file
// (a read-only one) is locked for the user's session only, in the runtime folder; anything else
// in the lock file's place that cannot serve as it refuses the start. The holder
// takes requests on a local socket in its runtime folder, so a second start in the same session
// brings it forward.
class ProcessIdentity : public QObject {
    Q_OBJECT
public:
    // `folder`: the folder whose files the program works on.
    ProcessIdentity(QString name, QString folder, QObject* parent = nullptr);
    ~ProcessIdentity() override;

    // Takes the identity; false when another live process holds it for this folder or when it
    // cannot be taken at all: the lock file in the folder cannot serve (a link, a folder, a FIFO,
    // a socket, a file this user may not read and write) or, for a read-only folder, the runtime
    // folder is unusable (see HandOver).
    bool Announce();
    bool IsAnnounced() const;
    const QString& Folder() const { return folder_; }

    // For a start that did not take the identity: asks the holder of the same session to restore
    // and raise its main window, which it does when it shows on this display. Empty once it did;
    // otherwise the message for the user: where the program runs (display, and host and user
    // where they are not this start's), which lock file or runtime folder is unusable and why,
    // or that the running instance did not answer.
    QString HandOver(int timeoutMs = 3000) const;

    // Whether a live process holds the identity `name` for `folder`, in any session.
    static bool IsRunning(const QString& name, const QString& folder);

    // The lock file of `name` in `folder`: a dot file, which listings of the folder pass over.
    static QString FolderLockPath(const QString& name, const QString& folder);

    // Folder of the sockets (and of the locks of folders that cannot hold one):
    // $PELMORA_RUNTIME_DIR, else "pelmora" in the user's runtime folder, else /tmp/pelmora-<uid>.
    // It is created private; one that is not a folder of this user, only this user may use, is
    // refused with the reason.
    static Result<QString> RuntimeFolder();

    // The display this process shows its windows on, as it is shown to the user.
    static QString DisplayKey();

signals:
    void raiseRequested();

private:
    void Listen();
    void OnConnection();
    // The messages of a start that finds the program running for its folder.
    QString RunsElsewhere(const LockHolder& holder, const LockHolder& self) const;
    QString RunsSomewhere() const;
    QString OneAtATime() const;

    QString name_;
    QString folder_;
    QString failure_;           // why the identity could not be taken at all
    bool heldInFolder_ = false; // the folder's lock file was found held, not this session's lock
    std::unique_ptr<LockFile> lock_;
    std::unique_ptr<QLocalServer> server_;
};

} // namespace platform
