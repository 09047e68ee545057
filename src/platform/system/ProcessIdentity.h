#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;

namespace platform {

// Lets a program announce itself while it runs, so that the other program of the pair can
// refuse to start beside it and a second instance can hand over to the first. The
// announcement is an exclusive lock on a file (released by the kernel when the process
// ends, however it ends) plus a local socket on which the holder takes requests.
class ProcessIdentity : public QObject {
    Q_OBJECT
public:
    explicit ProcessIdentity(QString name, QObject* parent = nullptr);
    ~ProcessIdentity() override;

    // Takes the identity; false when another live process holds it.
    bool Announce();
    bool IsAnnounced() const { return lockFd_ >= 0; }

    // Whether a live process holds the identity `name`.
    static bool IsRunning(const QString& name);

    // Asks the holder of `name` to restore and raise its main window; true once it answered.
    static bool RequestRaise(const QString& name, int timeoutMs = 3000);

    // Folder of the lock files and sockets: $PELMORA_RUNTIME_DIR, else the user's runtime folder.
    static QString RuntimeFolder();

signals:
    void raiseRequested();

private:
    void OnConnection();

    QString name_;
    int lockFd_ = -1;
    std::unique_ptr<QLocalServer> server_;
};

} // namespace platform
