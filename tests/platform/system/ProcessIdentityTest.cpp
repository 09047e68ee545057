#include "platform/system/ProcessIdentity.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

using namespace platform;

namespace {

class ProcessIdentityTest : public ::testing::Test {
protected:
    void SetUp() override { qputenv("PELMORA_RUNTIME_DIR", dir.path().toLocal8Bit()); }
    void TearDown() override {
        qunsetenv("PELMORA_RUNTIME_DIR");
        if (display.isNull()) {
            qunsetenv("DISPLAY");
        } else {
            qputenv("DISPLAY", display);
        }
    }

    QByteArray display = qgetenv("DISPLAY");

    // Starts a holder process for the program folder `app` (on `display`, when given) and waits
    // until it reports.
    std::unique_ptr<QProcess> StartHolder(const QString& name, QByteArray* firstLine,
                                          const QString& display = QString()) {
        auto process = std::make_unique<QProcess>();
        if (!display.isEmpty()) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("DISPLAY", display);
            process->setProcessEnvironment(environment);
        }
        process->start(QStringLiteral(IDENTITY_HOLDER_PATH), {name, app});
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

    QTemporaryDir dir;
    QTemporaryDir appDir;
    const QString app = appDir.path();
};

} // namespace

TEST_F(ProcessIdentityTest, AnotherProcessSeesTheHolderUntilItIsKilled) {
    EXPECT_FALSE(ProcessIdentity::IsRunning("Kumivar", app));
    QByteArray line;
    auto holder = StartHolder("Kumivar", &line);
    ASSERT_EQ(line, "held");
    EXPECT_TRUE(ProcessIdentity::IsRunning("Kumivar", app));
    EXPECT_FALSE(ProcessIdentity::IsRunning("Pelmora", app));

    ProcessIdentity second("Kumivar", app);
    EXPECT_FALSE(second.Announce());

    holder->kill(); // no clean-up code runs: the kernel must release the lock
    holder->waitForFinished(5000);
    EXPECT_FALSE(ProcessIdentity::IsRunning("Kumivar", app));
    EXPECT_TRUE(second.Announce());
}

// One instance per program folder, whatever the display: a start on the holder's display (however
// it is written) brings the holder forward and ends silently; a start on another display is
// told where the program runs and the holder stays where it is; a start for another folder runs.
// The other program of the pair is seen for the same folder on every display.
TEST_F(ProcessIdentityTest, OneInstancePerProgramFolderWhateverTheDisplay) {
    QByteArray line;
    auto holder = StartHolder("Pelmora", &line, ":1");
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

// A holder that takes the lock but no requests: the start says so rather than ending silently.
TEST_F(ProcessIdentityTest, HolderThatDoesNotAnswerIsReported) {
    const QString lock = ProcessIdentity::LockPath("Pelmora", app);
    ASSERT_FALSE(lock.isEmpty());
    const int fd = ::open(QFile::encodeName(lock).constData(), O_RDWR | O_CREAT, 0600);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    ProcessIdentity second("Pelmora", app);
    EXPECT_FALSE(second.Announce());
    EXPECT_TRUE(second.HandOver(500).contains(QStringLiteral("応答がありません")));
    ::close(fd);
}

// The lock folder must be this user's own folder and private; one that another user made
// first (anyone can, in /tmp) or that is no folder is refused with the reason.
TEST_F(ProcessIdentityTest, OnlyAPrivateFolderOfTheUserHoldsTheLocks) {
    const QString own = dir.filePath("own");
    ASSERT_TRUE(QDir().mkdir(own));
    ASSERT_TRUE(QFile::setPermissions(own, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                               QFileDevice::ExeOther));
    qputenv("PELMORA_RUNTIME_DIR", QFile::encodeName(own));
    EXPECT_EQ(ProcessIdentity::RuntimeFolder(), own);
    EXPECT_EQ(QFileInfo(own).permissions() & (QFileDevice::ReadOther | QFileDevice::ExeOther), 0);

    const QString file = dir.filePath("file");
    QFile(file).open(QIODevice::WriteOnly);
    const QString link = dir.filePath("link");
    ASSERT_TRUE(QFile::link(own, link));
    QStringList refused{file, link};
    const QString foreign = dir.filePath("foreign");
    ASSERT_TRUE(QDir().mkdir(foreign));
    if (::chown(QFile::encodeName(foreign).constData(), 65534, 65534) == 0) {
        refused << foreign; // only where this test may give a folder away
    }
    for (const QString& folder : refused) {
        qputenv("PELMORA_RUNTIME_DIR", QFile::encodeName(folder));
        QString error;
        EXPECT_EQ(ProcessIdentity::RuntimeFolder(&error), QString()) << folder.toStdString();
        EXPECT_TRUE(error.contains(folder)) << error.toStdString();
        ProcessIdentity identity("Pelmora", app);
        EXPECT_FALSE(identity.Announce());
        EXPECT_TRUE(identity.HandOver().contains(folder));
        EXPECT_FALSE(ProcessIdentity::IsRunning("Pelmora", app));
    }
}
