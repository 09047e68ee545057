#include "platform/system/ProcessIdentity.h"

#include "platform/system/FileErrorText.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

const QByteArray kRaiseRequest = "raise\n";
const QByteArray kRaiseAnswer = "ok\n";
constexpr int kMaxDisplayKey = 40; // socket paths are short

// A path and why it cannot serve, as the user is shown it.
QString Unusable(const QString& path, const QString& reason) {
    return path + QStringLiteral("\r\n(") + reason + QLatin1Char(')');
}

// "<name>@<display>" in the runtime folder, or empty when the folder is unusable.
QString SessionFile(const QString& name, const char* suffix, QString* error = nullptr) {
    const QString folder = ProcessIdentity::RuntimeFolder(error);
    if (folder.isEmpty()) {
        return {};
    }
    return folder + QLatin1Char('/') + name + QLatin1Char('@') + ProcessIdentity::DisplayKey() +
           QLatin1String(suffix);
}

// Whether the lock file at `path` is held by a live process.
bool IsHeld(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        return false; // never announced; a failed search counts as not found
    }
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

// The exclusive lock; another program's look (IsHeld) holds a shared lock for a moment, so a
// busy lock is tried a few times before it counts as held.
bool TakeLock(int fd) {
    constexpr int kTries = 5;
    constexpr useconds_t kPauseUs = 10000;
    for (int attempt = 1;; ++attempt) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            return true;
        }
        if (errno != EWOULDBLOCK || attempt == kTries) {
            return false;
        }
        ::usleep(kPauseUs);
    }
}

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

QString ProcessIdentity::RuntimeFolder(QString* error) {
    QString folder = qEnvironmentVariable("PELMORA_RUNTIME_DIR");
    if (folder.isEmpty()) {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        folder = runtime.isEmpty() ? QStringLiteral("/tmp/pelmora-%1").arg(::getuid()) : runtime + "/pelmora";
    }
    const QByteArray path = QFile::encodeName(folder);
    QString reason;
    struct stat info = {};
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        reason = SystemErrorText(errno);
    } else if (::lstat(path.constData(), &info) != 0) {
        reason = SystemErrorText(errno);
    } else if (!S_ISDIR(info.st_mode)) {
        reason = QStringLiteral("ﾌｫﾙﾀﾞではありません");
    } else if (info.st_uid != ::getuid()) {
        // Anyone may create a folder of this name in /tmp first, to read or block the requests.
        reason = QStringLiteral("別のﾕｰｻﾞｰのﾌｫﾙﾀﾞです");
    } else if ((info.st_mode & 077) != 0 && ::chmod(path.constData(), 0700) != 0) {
        reason = SystemErrorText(errno);
    }
    if (!reason.isEmpty()) {
        SetError(error, Unusable(folder, reason));
        return {};
    }
    return folder;
}

QString ProcessIdentity::DisplayKey() {
    QString display = qEnvironmentVariable("DISPLAY");
    if (!display.isEmpty()) {
        // ":0", ":0.0" and "unix:0" are one X display; the screen is no part of the session.
        static const QRegularExpression screen(QStringLiteral("\\.\\d+$"));
        display.remove(screen);
        if (display.startsWith(QLatin1String("unix:"))) {
            display.remove(0, 4);
        }
    } else {
        display = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("none"));
    }
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9:._-]"));
    return display.replace(unsafe, QStringLiteral("_")).left(kMaxDisplayKey);
}

bool ProcessIdentity::Announce() {
    if (lockFd_ >= 0) {
        return true;
    }
    failure_.clear();
    const QString lockPath = SessionFile(name_, ".lock", &failure_);
    if (lockPath.isEmpty()) {
        return false;
    }
    const QByteArray path = QFile::encodeName(lockPath);
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        failure_ = Unusable(lockPath, SystemErrorText(errno));
        return false;
    }
    if (!TakeLock(fd)) {
        if (errno != EWOULDBLOCK) {
            failure_ = Unusable(lockPath, SystemErrorText(errno));
        }
        ::close(fd);
        return false;
    }
    lockFd_ = fd;
    // Only the lock holder may replace the socket, so a stale one left by a crash is safe to remove.
    const QString socketPath = SessionFile(name_, ".sock");
    QLocalServer::removeServer(socketPath);
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_.get(), &QLocalServer::newConnection, this, &ProcessIdentity::OnConnection);
    server_->listen(socketPath); // without a socket the program still runs; it just cannot be raised
    return true;
}

QString ProcessIdentity::HandOver(int timeoutMs) const {
    if (!failure_.isEmpty()) {
        return name_ + QStringLiteral("の起動を確認できないため、終了します。\r\n") + failure_;
    }
    if (!RequestRaise(name_, timeoutMs)) {
        return name_ + QStringLiteral("は既に実行中ですが、応答がありません。\r\n") +
               QStringLiteral("実行中の") + name_ +
               QStringLiteral("を終了してから、もう一度実行して下さい。");
    }
    return {};
}

bool ProcessIdentity::IsRunning(const QString& name) {
    const QString folder = RuntimeFolder();
    if (folder.isEmpty()) {
        return false;
    }
    const QDir dir(folder);
    const QStringList locks = dir.entryList({name + QStringLiteral("@*.lock")}, QDir::Files | QDir::System);
    return std::any_of(locks.begin(), locks.end(),
                       [&dir](const QString& lock) { return IsHeld(dir.filePath(lock)); });
}

bool ProcessIdentity::RequestRaise(const QString& name, int timeoutMs) {
    const QString socketPath = SessionFile(name, ".sock");
    if (socketPath.isEmpty()) {
        return false;
    }
    QLocalSocket socket;
    socket.connectToServer(socketPath);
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
