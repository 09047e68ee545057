#include "platform/system/ProcessIdentity.h"

#include "platform/system/FileErrorText.h"
#include "platform/system/LockFile.h"
#include "platform/system/LockHolder.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>

#include <cerrno>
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
Result<QString> FolderKey(const QString& folder) {
    struct stat info = {};
    if (::stat(QFile::encodeName(folder).constData(), &info) != 0) {
        return Failure{Unusable(folder, SystemErrorText(errno))};
    }
    return QStringLiteral("%1-%2")
        .arg(static_cast<qulonglong>(info.st_dev), 0, 16)
        .arg(static_cast<qulonglong>(info.st_ino), 0, 16);
}

// "<name>@<folder key><suffix>" in the runtime folder; fails when either folder is unusable.
Result<QString> InstanceFile(const QString& name, const QString& folder, const char* suffix) {
    const Result<QString> runtime = ProcessIdentity::RuntimeFolder();
    if (!runtime.ok()) {
        return runtime;
    }
    const Result<QString> key = FolderKey(folder);
    if (!key.ok()) {
        return key;
    }
    return runtime.Value() + QLatin1Char('/') + name + QLatin1Char('@') + key.Value() + QLatin1String(suffix);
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

// A lock file in the program folder gives way to one in the runtime folder only where the folder
// cannot hold it; a holder of either is the program running for the folder.
Result<QString> RuntimeLockPath(const QString& name, const QString& folder) {
    return InstanceFile(name, folder, ".lock");
}

// The folder's lock file is open to the users of a shared folder (see LockFile).
constexpr mode_t kFolderLockMode = 0666;
constexpr mode_t kRuntimeLockMode = 0600;

// This start as it would be recorded as a holder.
LockHolder ThisStart() {
    return LockHolder::ThisProcess(ProcessIdentity::DisplayKey(),
                                   ProcessIdentity::RuntimeFolder().ValueOr({}));
}

} // namespace

ProcessIdentity::ProcessIdentity(QString name, QString folder, QObject* parent)
    : QObject(parent), name_(std::move(name)), folder_(std::move(folder)) {}

ProcessIdentity::~ProcessIdentity() {
    if (server_) {
        server_->close();
    }
}

bool ProcessIdentity::IsAnnounced() const {
    return lock_ && lock_->IsTaken();
}

Result<QString> ProcessIdentity::RuntimeFolder() {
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
        return Failure{Unusable(folder, reason)};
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
    if (IsAnnounced()) {
        return true;
    }
    failure_.clear();
    heldInFolder_ = false;
    const QString folderLockPath = FolderLockPath(name_, folder_);
    auto folderLock = std::make_unique<LockFile>(folderLockPath, kFolderLockMode);
    const Result<LockFile::Outcome> taken = folderLock->Take();
    if (taken.ok() && taken.Value() == LockFile::Outcome::Taken) {
        lock_ = std::move(folderLock);
        lock_->Record(ThisStart().Record());
        Listen();
        return true;
    }
    // Held, also by a user who may write the lock file where this one may only read it.
    if ((taken.ok() && taken.Value() == LockFile::Outcome::Held) || LockFile::IsHeld(folderLockPath)) {
        heldInFolder_ = true;
        return false;
    }
    if (!taken.ok()) {
        // Falling back to a lock of this session would let every session run on the folder.
        failure_ = Unusable(folderLockPath, taken.Error());
        return false;
    }
    const Result<QString> runtimeLock = RuntimeLockPath(name_, folder_);
    if (!runtimeLock.ok()) {
        failure_ = runtimeLock.Error();
        return false;
    }
    auto sessionLock = std::make_unique<LockFile>(runtimeLock.Value(), kRuntimeLockMode);
    const Result<LockFile::Outcome> sessionTaken = sessionLock->Take();
    if (!sessionTaken.ok()) {
        failure_ = Unusable(runtimeLock.Value(), sessionTaken.Error());
        return false;
    }
    if (sessionTaken.Value() == LockFile::Outcome::FolderReadOnly) {
        failure_ = Unusable(runtimeLock.Value(), FileProblemText(FileProblem::FolderReadOnly));
        return false;
    }
    if (sessionTaken.Value() == LockFile::Outcome::Held) {
        return false;
    }
    lock_ = std::move(sessionLock);
    Listen();
    return true;
}

void ProcessIdentity::Listen() {
    const Result<QString> socketPath = InstanceFile(name_, folder_, ".sock");
    if (!socketPath.ok()) {
        return; // without a socket the program still runs; it just cannot be raised
    }
    // Only the lock holder may replace the socket, so a stale one left by a crash is safe to remove.
    QLocalServer::removeServer(socketPath.Value());
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_.get(), &QLocalServer::newConnection, this, &ProcessIdentity::OnConnection);
    server_->listen(socketPath.Value());
}

QString ProcessIdentity::FolderLockPath(const QString& name, const QString& folder) {
    return folder + QStringLiteral("/.") + name.toLower() + QStringLiteral(".lock");
}

QString ProcessIdentity::HandOver(int timeoutMs) const {
    if (!failure_.isEmpty()) {
        return name_ + QStringLiteral("の起動を確認できないため、終了します。\r\n") + failure_;
    }
    const LockHolder self = ThisStart();
    // Only the holder of the folder's lock file has written its record; a lock of this session
    // leaves whatever is in that file to others.
    std::optional<LockHolder> holder =
        heldInFolder_ ? LockHolder::FromRecord(LockFile::ReadRecord(FolderLockPath(name_, folder_)))
                      : std::nullopt;
    if (holder && !holder->MayBeAlive(self.host)) {
        holder.reset();
    }
    if (holder && !holder->SameSession(self)) {
        return RunsElsewhere(*holder, self);
    }
    const QString noAnswer = name_ + QStringLiteral("は既に実行中ですが、応答がありません。\r\n") +
                             QStringLiteral("実行中の") + name_ +
                             QStringLiteral("を終了してから、もう一度実行して下さい。");
    QLocalSocket socket;
    socket.connectToServer(InstanceFile(name_, folder_, ".sock").ValueOr({}));
    if (!socket.waitForConnected(timeoutMs)) {
        // No socket of this session: the holder runs in a session that its lock file does not name.
        return holder ? noAnswer : RunsSomewhere();
    }
    socket.write(kRaiseRequest + self.display.toUtf8() + '\n');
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
    LockHolder there = self;
    there.display = QString::fromUtf8(answer.mid(kElsewhereAnswer.size()));
    return RunsElsewhere(there, self);
}

QString ProcessIdentity::RunsElsewhere(const LockHolder& holder, const LockHolder& self) const {
    QString where = holder.display;
    if (holder.host != self.host) {
        where += QStringLiteral("、ﾎｽﾄ ") + holder.host;
    }
    if (holder.uid != self.uid) {
        where += QStringLiteral("、ﾕｰｻﾞｰ ") + holder.user;
    }
    const bool otherScreen = holder.display != self.display || holder.host != self.host;
    return name_ + (otherScreen ? QStringLiteral("は別の画面 (") : QStringLiteral("は別のｾｯｼｮﾝ (")) + where +
           QStringLiteral(") で実行中です。\r\n") + OneAtATime() + QStringLiteral("画面 ") + holder.display +
           QStringLiteral(" の") + name_ + QStringLiteral("を終了してから、もう一度実行して下さい。\r\n") +
           folder_;
}

QString ProcessIdentity::RunsSomewhere() const {
    return name_ + QStringLiteral("は既に実行中です。\r\n") + OneAtATime() + QStringLiteral("実行中の") +
           name_ + QStringLiteral("を終了してから、もう一度実行して下さい。\r\n") + folder_;
}

QString ProcessIdentity::OneAtATime() const {
    return QStringLiteral("同じﾌｫﾙﾀﾞの") + name_ + QStringLiteral("は、一度に一つしか実行できません。\r\n");
}

bool ProcessIdentity::IsRunning(const QString& name, const QString& folder) {
    if (LockFile::IsHeld(FolderLockPath(name, folder))) {
        return true;
    }
    const Result<QString> runtimeLock = RuntimeLockPath(name, folder);
    return runtimeLock.ok() && LockFile::IsHeld(runtimeLock.Value());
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
