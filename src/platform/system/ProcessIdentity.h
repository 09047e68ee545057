#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;

namespace platform {

// Lets a program announce itself while it runs, so that the other program of the pair can
// refuse to start beside it and a second instance can hand over to the first. The
// announcement is an exclusive lock on a file (released by the kernel when the process ends,
// however it ends) plus a local socket on which the holder takes requests. Both are scoped to
// the user and the program folder, whatever the display: the autosave, the settings and the
// databases live in that folder, so two instances on two displays would overwrite each
// other's files.
class ProcessIdentity : public QObject {
    Q_OBJECT
public:
    // `folder`: the folder whose files the program works on.
    ProcessIdentity(QString name, QString folder, QObject* parent = nullptr);
    ~ProcessIdentity() override;

    // Takes the identity; false when another live process holds it for this folder or when it
    // cannot be taken at all (see HandOver).
    bool Announce();
    bool IsAnnounced() const { return lockFd_ >= 0; }
    const QString& Folder() const { return folder_; }

    // For a start that did not take the identity: asks the holder to restore and raise its
    // main window, which it does when it shows on this display. Empty once it did; otherwise
    // the message for the user: where the program runs (another display), that the runtime
    // folder or the program folder is unusable, or that the running instance did not answer.
    QString HandOver(int timeoutMs = 3000) const;

    // Whether a live process holds the identity `name` for `folder`, on any display.
    static bool IsRunning(const QString& name, const QString& folder);

    // The lock file of `name` for `folder`, or empty with the reason in `error`.
    static QString LockPath(const QString& name, const QString& folder, QString* error = nullptr);

    // Folder of the lock files and sockets: $PELMORA_RUNTIME_DIR, else "pelmora" in the
    // user's runtime folder, else /tmp/pelmora-<uid>. It is created private; one that is not
    // a folder of this user, only this user may use, is refused: empty, with the reason in
    // `error`.
    static QString RuntimeFolder(QString* error = nullptr);

    // The display this process shows its windows on, as it is shown to the user.
    static QString DisplayKey();

signals:
    void raiseRequested();

private:
    void OnConnection();

    QString name_;
    QString folder_;
    QString failure_; // why the identity could not be taken at all
    int lockFd_ = -1;
    std::unique_ptr<QLocalServer> server_;
};

} // namespace platform
