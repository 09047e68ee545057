#include "platform/system/ProcessIdentity.h"
#include "platform/system/FileErrorText.h"
#include "platform/system/LockHolder.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace platform;

namespace {

// How a holder process is started: on which display, with which runtime folder, as which user.
struct HolderStart {
    QString display;
    QString runtime;
    QStringList asUser; // a command that runs the holder as another user
    QString mode;
};

class ProcessIdentityTest : public ::testing::Test {
protected:
    void SetUp() override { qputenv("PELMORA_RUNTIME_DIR", dir.path().toLocal8Bit()); }
    void TearDown() override {
        ::chmod(QFile::encodeName(app).constData(), 0700); // a test may have made it read-only
        qunsetenv("PELMORA_RUNTIME_DIR");
        if (display.isNull()) {
            qunsetenv("DISPLAY");
        } else {
            qputenv("DISPLAY", display);
        }
    }

    QByteArray display = qgetenv("DISPLAY");

    // Starts a holder process for the program folder `app` and waits until it reports.
    std::unique_ptr<QProcess> StartHolder(const QString& name, QByteArray* firstLine,
                                          const HolderStart& start = {}) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!start.display.isEmpty()) {
            environment.insert("DISPLAY", start.display);
        }
        if (!start.runtime.isEmpty()) {
            environment.insert("PELMORA_RUNTIME_DIR", start.runtime);
        }
        process->setProcessEnvironment(environment);
        QStringList command = start.asUser;
        command << QStringLiteral(IDENTITY_HOLDER_PATH) << name << app;
        if (!start.mode.isEmpty()) {
            command << start.mode;
        }
        process->start(command.takeFirst(), command);
        EXPECT_TRUE(process->waitForStarted(5000));
        while (!process->canReadLine() && process->waitForReadyRead(5000)) {
        }
        *firstLine = process->readLine().trimmed();
        return process;
    }

    // Next line of a holder's output, once it came.
    static QByteArray NextLine(QProcess& holder) {
        if (!holder.canReadLine()) {
            holder.waitForReadyRead(5000);
        }
        return holder.readLine().trimmed();
    }

    // A runtime folder of another session.
    QString OtherRuntime(const QString& name = QStringLiteral("other-session")) {
        const QString runtime = dir.filePath(name);
        QDir().mkdir(runtime);
        return runtime;
    }

    // A start that file permissions hold for: as nobody where this test runs as root, whom no
    // permission bit stops, else as this user; on `display`, with a runtime folder of its own.
    HolderStart Restricted(const QString& runtimeName, const QString& display = {}) {
        const QString runtime = OtherRuntime(runtimeName);
        if (::geteuid() != 0) {
            return {display, runtime, {}, {}};
        }
        EXPECT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        EXPECT_EQ(::chown(QFile::encodeName(runtime).constData(), 65534, 65534), 0);
        return {display, runtime, {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"}, {}};
    }

    // Holds the lock of `name` on the folder as a process that recorded `record` would.
    int HoldWithRecord(const QString& name, const QByteArray& record) {
        const QString lock = ProcessIdentity::FolderLockPath(name, app);
        const int fd = ::open(QFile::encodeName(lock).constData(), O_RDWR | O_CREAT | O_TRUNC, 0644);
        EXPECT_EQ(::write(fd, record.constData(), record.size()), record.size());
        EXPECT_EQ(::flock(fd, LOCK_EX), 0);
        return fd;
    }

    QTemporaryDir dir;
    QTemporaryDir appDir;
    const QString app = appDir.path();
};

} // namespace

// The lock is a dot file in the program folder, which stays when its holder is killed and is then
// free again; its record names the holder while it runs.
TEST_F(ProcessIdentityTest, AnotherProcessSeesTheHolderUntilItIsKilled) {
    EXPECT_FALSE(ProcessIdentity::IsRunning("Kumivar", app));
    QByteArray line;
    auto holder = StartHolder("Kumivar", &line, {":5", {}, {}, {}});
    ASSERT_EQ(line, "held");
    EXPECT_TRUE(ProcessIdentity::IsRunning("Kumivar", app));
    EXPECT_FALSE(ProcessIdentity::IsRunning("Pelmora", app));
    const QString lock = QDir(app).filePath(".kumivar.lock");
    EXPECT_EQ(ProcessIdentity::FolderLockPath("Kumivar", app), lock);
    QFile record(lock);
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    const auto recorded = LockHolder::FromRecord(record.readAll());
    ASSERT_TRUE(recorded);
    EXPECT_EQ(recorded->pid, holder->processId());
    EXPECT_EQ(recorded->display, ":5");
    EXPECT_EQ(QDir(app).entryList(QDir::Files), QStringList()) << "the lock file shows in listings";

    ProcessIdentity second("Kumivar", app);
    EXPECT_FALSE(second.Announce());

    holder->kill(); // no clean-up code runs: the kernel must release the lock
    holder->waitForFinished(5000);
    EXPECT_TRUE(QFileInfo::exists(lock));
    EXPECT_FALSE(ProcessIdentity::IsRunning("Kumivar", app));
    EXPECT_TRUE(second.Announce());
}

// One instance per program folder, whatever the display: a start on the holder's display (however
// it is written) brings the holder forward and ends silently; a start on another display is
// told where the program runs and the holder stays where it is; a start for another folder runs.
// The other program of the pair is seen for the same folder on every display.
TEST_F(ProcessIdentityTest, OneInstancePerProgramFolderWhateverTheDisplay) {
    QByteArray line;
    auto holder = StartHolder("Pelmora", &line, {":1", {}, {}, {}});
    ASSERT_EQ(line, "held");
    const QString link = dir.filePath("link-to-app");
    ASSERT_TRUE(QFile::link(app, link));

    for (const char* display : {":0", ":2.0"}) {
        qputenv("DISPLAY", display);
        ProcessIdentity other("Pelmora", link); // the same folder by another path
        EXPECT_FALSE(other.Announce()) << display;
        const QString told = other.HandOver();
        EXPECT_TRUE(told.contains(QStringLiteral("別の画面 (:1)")) && told.contains(link))
            << told.toStdString();
        EXPECT_TRUE(ProcessIdentity::IsRunning("Pelmora", app));
    }
    for (const char* display : {":1", "unix:1.0", ":1.1"}) {
        qputenv("DISPLAY", display);
        ProcessIdentity same("Pelmora", app);
        EXPECT_FALSE(same.Announce()) << display;
        EXPECT_EQ(same.HandOver(), QString()) << display;
        EXPECT_EQ(NextLine(*holder), "raised") << display;
    }
    EXPECT_FALSE(holder->canReadLine()) << "a start on another display raised the holder";

    QTemporaryDir elsewhere;
    ProcessIdentity beside("Pelmora", elsewhere.path());
    EXPECT_TRUE(beside.Announce());
    EXPECT_FALSE(ProcessIdentity::IsRunning("Pelmora", QDir(app).filePath("missing")));
    holder->kill();
    holder->waitForFinished(5000);
    ProcessIdentity after("Pelmora", app);
    EXPECT_FALSE(ProcessIdentity::IsRunning("Pelmora", app));
    EXPECT_TRUE(after.Announce());
}

// A start from another session (another runtime folder: su, sudo -u, cron) finds the holder too,
// on its display or another, and is told where it runs; no request reaches the holder.
TEST_F(ProcessIdentityTest, OneInstancePerProgramFolderWhateverTheSession) {
    QByteArray line;
    auto holder = StartHolder("Pelmora", &line, {":1", OtherRuntime(), {}, {}});
    ASSERT_EQ(line, "held");
    const struct {
        const char* display;
        const char* told;
    } starts[] = {{":1", "別のｾｯｼｮﾝ (:1)"}, {":3", "別の画面 (:1)"}};
    for (const auto& start : starts) {
        qputenv("DISPLAY", start.display);
        ProcessIdentity other("Pelmora", app);
        EXPECT_FALSE(other.Announce()) << start.display;
        const QString told = other.HandOver(500);
        EXPECT_TRUE(told.contains(QString::fromUtf8(start.told)) && told.contains(app)) << told.toStdString();
        EXPECT_FALSE(told.contains(QStringLiteral("ﾕｰｻﾞｰ")) || told.contains(QStringLiteral("ﾎｽﾄ")))
            << told.toStdString();
        EXPECT_TRUE(ProcessIdentity::IsRunning("Pelmora", app));
    }
    EXPECT_FALSE(holder->waitForReadyRead(200)) << "a start of another session raised the holder";
    holder->kill();
    holder->waitForFinished(5000);
}

// The record names the holder's host and user where they are not the start's; a record whose
// process is gone (left by a holder whose successor could only read the file) names no one; a
// record's text is cut to plain characters before it goes into a message.
TEST_F(ProcessIdentityTest, TheMessageNamesWhereTheHolderRuns) {
    qputenv("DISPLAY", ":0");
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    QProcess ended;
    ended.start(QStringLiteral("true"));
    ASSERT_TRUE(ended.waitForFinished(5000));
    const QByteArray uid = QByteArray::number(::getuid());
    const QByteArray endedPid = QByteArray::number(ended.processId());
    const struct {
        QByteArray record;
        const char* told;
    } cases[] = {
        {"pid=1\nuid=" + uid + "\nuser=me\nhost=far-away\ndisplay=:7\nruntime=/r\n",
         "別の画面 (:7、ﾎｽﾄ far-away)"},
        {"pid=1\nuid=" + QByteArray::number(::getuid() + 1) + "\nuser=alice\nhost=" + host +
             "\ndisplay=:0\nruntime=/r\n",
         "別のｾｯｼｮﾝ (:0、ﾕｰｻﾞｰ alice)"},
        {"pid=1\nuid=" + uid + "\nuser=<b>x</b>\nhost=<i>h</i>\ndisplay=:0\nruntime=/r\n",
         "別の画面 (:0、ﾎｽﾄ _i_h_/i_)"},
        {"pid=" + endedPid + "\nuid=" + uid + "\nuser=me\nhost=" + host + "\ndisplay=:9\nruntime=/r\n",
         "は既に実行中です。"},
        {"", "は既に実行中です。"},
    };
    for (const auto& c : cases) {
        const int fd = HoldWithRecord("Pelmora", c.record);
        ProcessIdentity start("Pelmora", app);
        EXPECT_FALSE(start.Announce());
        const QString told = start.HandOver(500);
        EXPECT_TRUE(told.contains(QString::fromUtf8(c.told)) && told.contains(app))
            << c.record.toStdString() << " -> " << told.toStdString();
        ::close(fd);
    }
}

// A holder that takes the lock but no requests: the start says so rather than ending silently.
TEST_F(ProcessIdentityTest, HolderThatDoesNotAnswerIsReported) {
    QByteArray line;
    auto holder = StartHolder("Pelmora", &line, {{}, {}, {}, "hang"});
    ASSERT_EQ(line, "held");
    ProcessIdentity second("Pelmora", app);
    EXPECT_FALSE(second.Announce());
    EXPECT_TRUE(second.HandOver(500).contains(QStringLiteral("応答がありません")));
    holder->kill();
    holder->waitForFinished(5000);
}

// The lock file is readable by every user of the folder whatever the umask, and writable by those
// who may write the folder. A second user who may write the folder but not the first one's file
// could not record itself in it: its start is refused, with the file named. One who may write it
// names itself.
TEST_F(ProcessIdentityTest, EveryUserOfASharedFolderFindsTheHolder) {
    const QString lock = ProcessIdentity::FolderLockPath("Pelmora", app);
    const auto permissions = [&lock] {
        struct stat info = {};
        ::stat(QFile::encodeName(lock).constData(), &info);
        return info.st_mode & 0777;
    };
    const auto share = [](const QString& folder, mode_t mode) {
        return ::chmod(QFile::encodeName(folder).constData(), mode) == 0;
    };
    ASSERT_TRUE(share(app, 0755));
    const mode_t saved = ::umask(077);
    std::optional<ProcessIdentity> first;
    first.emplace("Pelmora", app);
    EXPECT_TRUE(first->Announce());
    ::umask(saved);
    EXPECT_EQ(permissions(), 0644u);
    if (::geteuid() != 0) {
        GTEST_SKIP() << "a second user needs root to be had";
    }
    // The folder as a shared folder has it, and the other user's own runtime folder.
    ASSERT_TRUE(share(app, 0777));
    const HolderStart nobody = Restricted("nobody", ":4");
    QByteArray line;
    auto refused = StartHolder("Pelmora", &line, nobody);
    ASSERT_EQ(line, "busy");
    refused->waitForFinished(5000);
    const QString told = QString::fromUtf8(refused->readAll());
    EXPECT_TRUE(told.contains(QStringLiteral("ﾕｰｻﾞｰ ") + LockHolder::ThisProcess({}, {}).user))
        << told.toStdString();

    // This user's run ends; its file, made before the folder was shared, is closed to the other.
    first.reset();
    refused = StartHolder("Pelmora", &line, nobody);
    ASSERT_EQ(line, "busy");
    refused->waitForFinished(5000);
    const QString closed = QString::fromUtf8(refused->readAll());
    EXPECT_TRUE(closed.contains(lock) && closed.contains(FileProblemText(FileProblem::AccessDenied)))
        << closed.toStdString();
    EXPECT_FALSE(ProcessIdentity::IsRunning("Pelmora", app));

    // A lock file made in the shared folder is open to all who may write the folder.
    ASSERT_TRUE(QFile::remove(lock));
    auto holder = StartHolder("Pelmora", &line, nobody);
    ASSERT_EQ(line, "held");
    EXPECT_EQ(permissions(), 0666u);
    ProcessIdentity again("Pelmora", app);
    EXPECT_FALSE(again.Announce());
    const QString named = again.HandOver(500);
    EXPECT_TRUE(named.contains(QStringLiteral("別の画面 (:4、ﾕｰｻﾞｰ "))) << named.toStdString();
    holder->kill();
    holder->waitForFinished(5000);
    EXPECT_TRUE(again.Announce());
}

// Something in the lock file's place that cannot serve as one refuses the start of either program,
// with a message that names it and says what it is. No lock of the session's stands in for it,
// which would let every session and user run on the folder, and nothing goes through it: a hard
// link's other file keeps its content, not the holder's record.
TEST_F(ProcessIdentityTest, WhatCannotBeALockFileRefusesTheStart) {
    const QString target = dir.filePath("target");
    testing_support::WriteFileBytes(target, "kept");
    const auto socketAt = [](const QString& path) {
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::memcpy(address.sun_path, name.constData(),
                    std::min(sizeof address.sun_path - 1, size_t(name.size())));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        return bound;
    };
    const struct {
        const char* planted;
        std::function<bool(const QString&)> plant;
        const char* told;
    } cases[] = {
        {"link to a file", [&](const QString& path) { return QFile::link(target, path); }, "ｼﾝﾎﾞﾘｯｸﾘﾝｸです"},
        {"dangling link", [&](const QString& path) { return QFile::link(dir.filePath("none"), path); },
         "ｼﾝﾎﾞﾘｯｸﾘﾝｸです"},
        {"folder", [](const QString& path) { return QDir().mkdir(path); }, "ﾌｫﾙﾀﾞです"},
        {"fifo", [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0666) == 0; },
         "名前付きﾊﾟｲﾌﾟです"},
        {"socket", socketAt, "ｿｹｯﾄです"},
        {"hard link to a file",
         [&](const QString& path) {
             return ::link(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()) == 0;
         },
         "ﾊｰﾄﾞﾘﾝｸです"},
    };
    for (const char* name : {"Pelmora", "Kumivar"}) {
        const QString lock = ProcessIdentity::FolderLockPath(name, app);
        for (const auto& c : cases) {
            ASSERT_TRUE(c.plant(lock)) << c.planted;
            ProcessIdentity start(name, app);
            EXPECT_FALSE(start.Announce()) << name << " " << c.planted;
            const QString told = start.HandOver(500);
            EXPECT_TRUE(told.contains(lock + "\r\n(" + QString::fromUtf8(c.told) + ")"))
                << c.planted << " -> " << told.toStdString();
            EXPECT_FALSE(ProcessIdentity::IsRunning(name, app)) << c.planted;
            ASSERT_TRUE(QFileInfo(lock).isDir() ? QDir().rmdir(lock) : QFile::remove(lock)) << c.planted;
        }
    }
    EXPECT_EQ(testing_support::ReadFileBytes(target), "kept");
    EXPECT_EQ(QDir(dir.path()).entryList({"*.lock"}, QDir::Files | QDir::Hidden), QStringList())
        << "a lock of the session stood in";
}

// A lock file that this user may not read and write, in a folder it may write: its own of mode 000
// or 444, another user's of mode 600 or 644. The start is refused with the file named rather
// than run without a record of itself in it.
TEST_F(ProcessIdentityTest, ALockFileThisUserMayNotWriteRefusesTheStart) {
    ASSERT_EQ(::chmod(QFile::encodeName(app).constData(), 0777), 0);
    const QString lock = ProcessIdentity::FolderLockPath("Pelmora", app);
    std::vector<mode_t> modes = {0000, 0444};
    if (::geteuid() == 0) {
        modes.insert(modes.end(), {0600, 0644}); // the start runs as another user
    }
    const HolderStart restricted = Restricted("restricted");
    for (const mode_t mode : modes) {
        testing_support::WriteFileBytes(lock, "pid=1\nuid=0\nuser=root\nhost=h\ndisplay=:7\nruntime=/r\n");
        ASSERT_EQ(::chmod(QFile::encodeName(lock).constData(), mode), 0);
        QByteArray line;
        auto start = StartHolder("Pelmora", &line, restricted);
        EXPECT_EQ(line, "busy") << std::oct << mode;
        start->waitForFinished(5000);
        const QString told = QString::fromUtf8(start->readAll());
        EXPECT_TRUE(told.contains(lock) && told.contains(FileProblemText(FileProblem::AccessDenied)) &&
                    !told.contains(":7"))
            << std::oct << mode << " -> " << told.toStdString();
        ASSERT_TRUE(QFile::remove(lock));
    }
}

// A folder that cannot hold the lock file, read-only to its user, is locked in the user's runtime
// folder, as long as that folder is this user's own and private; one that another user made first
// (anyone can, in /tmp) or that is no folder is refused with the reason. A lock file in it that
// the user may only read is passed over, and a record planted in it names no one: a second start
// of the session brings the first forward. A program folder that holds its lock runs without a
// runtime folder, only it cannot be raised.
TEST_F(ProcessIdentityTest, AReadOnlyFolderIsLockedInTheRuntimeFolder) {
    const QString lock = ProcessIdentity::FolderLockPath("Pelmora", app);
    testing_support::WriteFileBytes(lock,
                                    "pid=1\nuid=0\nuser=root\nhost=" + QSysInfo::machineHostName().toUtf8() +
                                        "\ndisplay=:7\nruntime=/r\n");
    ASSERT_EQ(::chmod(QFile::encodeName(lock).constData(), 0444), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(app).constData(), 0555), 0);
    const HolderStart session = Restricted("session");
    QByteArray line;
    auto first = StartHolder("Pelmora", &line, session);
    ASSERT_EQ(line, "held");
    auto second = StartHolder("Pelmora", &line, session);
    EXPECT_EQ(line, "busy");
    second->waitForFinished(5000);
    EXPECT_EQ(second->readAll().trimmed(), "") << "the planted record was shown";
    EXPECT_EQ(NextLine(*first), "raised");
    first->kill();
    first->waitForFinished(5000);

    const QString own = dir.filePath("own");
    ASSERT_TRUE(QDir().mkdir(own));
    ASSERT_TRUE(QFile::setPermissions(own, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                               QFileDevice::ExeOther));
    qputenv("PELMORA_RUNTIME_DIR", QFile::encodeName(own));
    EXPECT_EQ(ProcessIdentity::RuntimeFolder().ValueOr({}), own);
    EXPECT_EQ(QFileInfo(own).permissions() & (QFileDevice::ReadOther | QFileDevice::ExeOther), 0);

    const QString file = dir.filePath("file");
    QFile(file).open(QIODevice::WriteOnly);
    const QString link = dir.filePath("link");
    ASSERT_TRUE(QFile::link(own, link));
    QStringList refused{file, link};
    const QString foreign = dir.filePath("foreign");
    ASSERT_TRUE(QDir().mkdir(foreign));
    if (::chown(QFile::encodeName(foreign).constData(), 65533, 65533) == 0) {
        refused << foreign; // only where this test may give a folder away
    }
    QTemporaryDir lockable;
    for (const QString& folder : refused) {
        qputenv("PELMORA_RUNTIME_DIR", QFile::encodeName(folder));
        const Result<QString> runtime = ProcessIdentity::RuntimeFolder();
        EXPECT_FALSE(runtime.ok()) << folder.toStdString();
        EXPECT_TRUE(runtime.Error().contains(folder)) << runtime.Error().toStdString();
        HolderStart start = session;
        start.runtime = folder;
        auto identity = StartHolder("Pelmora", &line, start);
        EXPECT_EQ(line, "busy") << folder.toStdString();
        identity->waitForFinished(5000);
        EXPECT_TRUE(QString::fromUtf8(identity->readAll()).contains(folder)) << folder.toStdString();
        EXPECT_FALSE(ProcessIdentity::IsRunning("Pelmora", app));
        ProcessIdentity holding("Pelmora", lockable.path());
        EXPECT_TRUE(holding.Announce()) << folder.toStdString();
    }
}
