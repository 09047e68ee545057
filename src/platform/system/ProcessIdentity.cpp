#include "platform/system/ProcessIdentity.h"

#include "platform/system/FileErrorText.h"

#include <QFile>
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

// The request names the display of the start that asks; the holder raises its window only on
// that display and answers with its own.
const QByteArray kRaiseRequest = "raise ";
const QByteArray kRaisedAnswer = "ok";
const QByteArray kElsewhereAnswer = "elsewhere ";
constexpr qint64 kMaxLine = 128;
constexpr int kMaxDisplayKey = 40; // socket paths are short

// A path and why it cannot serve, as the user is shown it.
QString Unusable(const QString& path, const QString& reason) {
    return path + QStringLiteral("\r\n(") + reason + QLatin1Char(')');
}

// The folder as the kernel knows it (device and inode): the same folder reached by another
// path, through a link or a second mount, is the same folder.
QString FolderKey(const QString& folder, QString* error) {
    struct stat info = {};
    if (::stat(QFile::encodeName(folder).constData(), &info) != 0) {
        SetError(error, Unusable(folder, SystemErrorText(errno)));
        return {};
    }
    return QStringLiteral("%1-%2")
        .arg(static_cast<qulonglong>(info.st_dev), 0, 16)
        .arg(static_cast<qulonglong>(info.st_ino), 0, 16);
}

// "<name>@<folder key><suffix>" in the runtime folder, or empty when either folder is unusable.
QString InstanceFile(const QString& name, const QString& folder, const char* suffix,
                     QString* error = nullptr) {
    const QString runtime = ProcessIdentity::RuntimeFolder(error);
    if (runtime.isEmpty()) {
        return {};
    }
    const QString key = FolderKey(folder, error);
    if (key.isEmpty()) {
        return {};
    }
    return runtime + QLatin1Char('/') + name + QLatin1Char('@') + key + QLatin1String(suffix);
}

// One line of an answer or request, without its line end; empty when none came in time.
QByteArray ReadLine(QLocalSocket& socket, int timeoutMs) {
    while (!socket.canReadLine() && socket.bytesAvailable() < kMaxLine) {
        if (!socket.waitForReadyRead(timeoutMs)) {
            return {};
        }
    }
    return socket.readLine(kMaxLine).trimmed();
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

ProcessIdentity::ProcessIdentity(QString name, QString folder, QObject* parent)
    : QObject(parent), name_(std::move(name)), folder_(std::move(folder)) {}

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
    const QString lockPath = LockPath(name_, folder_, &failure_);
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
    const QString socketPath = InstanceFile(name_, folder_, ".sock");
    QLocalServer::removeServer(socketPath);
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_.get(), &QLocalServer::newConnection, this, &ProcessIdentity::OnConnection);
    server_->listen(socketPath); // without a socket the program still runs; it just cannot be raised
    return true;
}

QString ProcessIdentity::LockPath(const QString& name, const QString& folder, QString* error) {
    return InstanceFile(name, folder, ".lock", error);
}

QString ProcessIdentity::HandOver(int timeoutMs) const {
    if (!failure_.isEmpty()) {
        return name_ + QStringLiteral("の起動を確認できないため、終了します。\r\n") + failure_;
    }
    const QString noAnswer = name_ + QStringLiteral("は既に実行中ですが、応答がありません。\r\n") +
                             QStringLiteral("実行中の") + name_ +
                             QStringLiteral("を終了してから、もう一度実行して下さい。");
    QLocalSocket socket;
    socket.connectToServer(InstanceFile(name_, folder_, ".sock"));
    if (!socket.waitForConnected(timeoutMs)) {
        return noAnswer;
    }
    socket.write(kRaiseRequest + DisplayKey().toUtf8() + '\n');
    if (!socket.waitForBytesWritten(timeoutMs)) {
        return noAnswer;
    }
    const QByteArray answer = ReadLine(socket, timeoutMs);
    if (answer == kRaisedAnswer) {
        return {};
    }
    if (!answer.startsWith(kElsewhereAnswer)) {
        return noAnswer;
    }
    const QString display = QString::fromUtf8(answer.mid(kElsewhereAnswer.size()));
    return name_ + QStringLiteral("は別の画面 (") + display + QStringLiteral(") で実行中です。\r\n") +
           QStringLiteral("同じﾌｫﾙﾀﾞの") + name_ + QStringLiteral("は、一度に一つしか実行できません。\r\n") +
           QStringLiteral("画面 ") + display + QStringLiteral(" の") + name_ +
           QStringLiteral("を終了してから、もう一度実行して下さい。\r\n") + folder_;
}

bool ProcessIdentity::IsRunning(const QString& name, const QString& folder) {
    const QString lock = LockPath(name, folder);
    return !lock.isEmpty() && IsHeld(lock);
}

void ProcessIdentity::OnConnection() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine() && socket->bytesAvailable() < kMaxLine) {
                return;
            }
            const QByteArray request = socket->readLine(kMaxLine).trimmed();
            if (request.startsWith(kRaiseRequest)) {
                const QByteArray own = DisplayKey().toUtf8();
                if (request.mid(kRaiseRequest.size()) == own) {
                    emit raiseRequested();
                    socket->write(kRaisedAnswer + '\n');
                } else {
                    socket->write(kElsewhereAnswer + own + '\n');
                }
                socket->flush();
            }
            socket->disconnectFromServer();
        });
    }
}

} // namespace platform
