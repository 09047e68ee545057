#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;

namespace platform {

// Lets a program announce itself while it runs, so that the other program of the pair can
// refuse to start beside it and a second instance in the same desktop session can hand over
// to the first. The announcement is an exclusive lock on a file (released by the kernel when
// the process ends, however it ends) plus a local socket on which the holder takes requests.
// Both are scoped to the user and the display: a start on another display is a session of
// its own, while the other program of the pair is seen on every display, since both share
// the parts database.
class ProcessIdentity : public QObject {
    Q_OBJECT
public:
    explicit ProcessIdentity(QString name, QObject* parent = nullptr);
    ~ProcessIdentity() override;

    // Takes the identity; false when another live process of this session holds it or when
    // it cannot be taken at all (see HandOver).
    bool Announce();
    bool IsAnnounced() const { return lockFd_ >= 0; }

    // For a start that did not take the identity: asks the holder to restore and raise its
    // main window. Empty once it did; otherwise the message for the user: the runtime folder
    // is unusable, or the running instance did not answer.
    QString HandOver(int timeoutMs = 3000) const;

    // Whether a live process holds the identity `name` on any display.
    static bool IsRunning(const QString& name);

    // Asks the holder of `name` in this session to restore and raise its main window; true
    // once it answered.
    static bool RequestRaise(const QString& name, int timeoutMs = 3000);

    // Folder of the lock files and sockets: $PELMORA_RUNTIME_DIR, else "pelmora" in the
    // user's runtime folder, else /tmp/pelmora-<uid>. It is created private; one that is not
    // a folder of this user, only this user may use, is refused: empty, with the reason in
    // `error`.
    static QString RuntimeFolder(QString* error = nullptr);

    // The display this process shows its windows on, as a part of a file name.
    static QString DisplayKey();

signals:
    void raiseRequested();

private:
    void OnConnection();

    QString name_;
    QString failure_; // why the identity could not be taken at all
    int lockFd_ = -1;
    std::unique_ptr<QLocalServer> server_;
};

} // namespace platform
