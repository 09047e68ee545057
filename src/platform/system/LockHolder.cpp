/*
 * Builds, writes and reads the record that names a lock's holder, one key=value line per field.
 * Fields pass through the same character filter on the way out and on the way in, so a record read
 * back is held to the same form as one written here. The two tests at the end compare a holder
 * with another and check its process.
 */
#include "platform/system/LockHolder.h"

#include <QRegularExpression>
#include <QSysInfo>

#include <cerrno>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

constexpr qsizetype kMaxField = 256;

// A field as it may show in a message (which would take markup for rich text) or go into a record.
QString Plain(QString text) {
    // Line ends and equals signs are replaced too, so a value cannot add a line of its own to the
    // record.
    static const QRegularExpression other(QStringLiteral("[^A-Za-z0-9:._@/+-]"));
    return text.replace(other, QStringLiteral("_")).left(kMaxField);
}

QString UserName(uid_t uid) {
    std::vector<char> buffer(4096);
    passwd entry = {};
    passwd* found = nullptr;
    // getpwuid_r also returns 0 when the user has no entry, and then leaves the pointer null; the
    // number stands in for the name.
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found) {
        return QString::fromLocal8Bit(found->pw_name);
    }
    return QString::number(uid);
}

} // namespace

LockHolder LockHolder::ThisProcess(const QString& display, const QString& runtime) {
    const uid_t uid = ::getuid();
    return {::getpid(),     uid,           Plain(UserName(uid)), Plain(QSysInfo::machineHostName()),
            Plain(display), Plain(runtime)};
}

QByteArray LockHolder::Record() const {
    return QStringLiteral("pid=%1\nuid=%2\nuser=%3\nhost=%4\ndisplay=%5\nruntime=%6\n")
        .arg(pid)
        .arg(uid)
        .arg(Plain(user), Plain(host), Plain(display), Plain(runtime))
        .toUtf8();
}

std::optional<LockHolder> LockHolder::FromRecord(const QByteArray& record) {
    LockHolder holder;
    for (const QByteArray& line : record.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        // The piece after the last line end is empty and is passed over here; a key not listed
        // below is ignored.
        if (equals < 0) {
            continue;
        }
        const QByteArray key = line.left(equals);
        const QString value = Plain(QString::fromUtf8(line.mid(equals + 1)));
        if (key == "pid") {
            holder.pid = value.toLongLong();
        } else if (key == "uid") {
            holder.uid = value.toLongLong();
        } else if (key == "user") {
            holder.user = value;
        } else if (key == "host") {
            holder.host = value;
        } else if (key == "display") {
            holder.display = value;
        } else if (key == "runtime") {
            holder.runtime = value;
        }
    }
    // The defaults, pid 0 and uid -1, fail this test, so a record lacking either line is refused.
    // The user and runtime may be empty.
    if (holder.pid <= 0 || holder.uid < 0 || holder.host.isEmpty() || holder.display.isEmpty()) {
        return std::nullopt;
    }
    return holder;
}

bool LockHolder::SameSession(const LockHolder& other) const {
    return uid == other.uid && host == other.host && runtime == other.runtime;
}

bool LockHolder::MayBeAlive(const QString& thisHost) const {
    // Signal 0 sends nothing and only tests that the process exists; EPERM means that it exists
    // but belongs to another user. A pid from another host cannot be tested here, so that holder
    // counts as alive.
    return host != thisHost || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

} // namespace platform
