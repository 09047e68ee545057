#include "platform/system/ProcessIdentity.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

const QByteArray kRaiseRequest = "raise\n";
const QByteArray kRaiseAnswer = "ok\n";

QString LockPath(const QString& name) { return ProcessIdentity::RuntimeFolder() + QLatin1Char('/') + name + ".lock"; }
QString SocketPath(const QString& name) { return ProcessIdentity::RuntimeFolder() + QLatin1Char('/') + name + ".sock"; }

} // namespace

ProcessIdentity::ProcessIdentity(QString name, QObject* parent) : QObject(parent), name_(std::move(name)) {}

ProcessIdentity::~ProcessIdentity() {
    if (server_) {
        server_->close();
    }
    if (lockFd_ >= 0) {
        ::close(lockFd_); // releases the lock
    }
}

QString ProcessIdentity::RuntimeFolder() {
    QString folder = qEnvironmentVariable("PELMORA_RUNTIME_DIR");
    if (folder.isEmpty()) {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        folder = runtime.isEmpty() ? QStringLiteral("/tmp/pelmora-%1").arg(::getuid()) : runtime + "/pelmora";
    }
    QDir().mkpath(folder);
    ::chmod(QFile::encodeName(folder).constData(), 0700);
    return folder;
}

bool ProcessIdentity::Announce() {
    if (lockFd_ >= 0) {
        return true;
    }
    const QByteArray path = QFile::encodeName(LockPath(name_));
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    lockFd_ = fd;
    // Only the lock holder may replace the socket, so a stale one left by a crash is safe to remove.
    const QString socketPath = SocketPath(name_);
    QLocalServer::removeServer(socketPath);
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_.get(), &QLocalServer::newConnection, this, &ProcessIdentity::OnConnection);
    server_->listen(socketPath); // without a socket the program still runs; it just cannot be raised
    return true;
}

bool ProcessIdentity::IsRunning(const QString& name) {
    const QByteArray path = QFile::encodeName(LockPath(name));
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false; // never announced; a failed search counts as not found
    }
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

bool ProcessIdentity::RequestRaise(const QString& name, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(SocketPath(name));
    if (!socket.waitForConnected(timeoutMs)) {
        return false;
    }
    socket.write(kRaiseRequest);
    if (!socket.waitForBytesWritten(timeoutMs)) {
        return false;
    }
    while (socket.bytesAvailable() < kRaiseAnswer.size()) {
        if (!socket.waitForReadyRead(timeoutMs)) {
            return false;
        }
    }
    return socket.read(kRaiseAnswer.size()) == kRaiseAnswer;
}

void ProcessIdentity::OnConnection() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->bytesAvailable() < kRaiseRequest.size()) {
                return;
            }
            if (socket->read(kRaiseRequest.size()) == kRaiseRequest) {
                emit raiseRequested();
                socket->write(kRaiseAnswer);
                socket->flush();
            }
            socket->disconnectFromServer();
        });
    }
}

} // namespace platform
