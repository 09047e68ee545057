#include "platform/system/ProcessIdentity.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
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

    // Starts a holder process (on `display`, when given) and waits until it reports.
    std::unique_ptr<QProcess> StartHolder(const QString& name, QByteArray* firstLine,
                                          const QString& display = QString()) {
        auto process = std::make_unique<QProcess>();
        if (!display.isEmpty()) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("DISPLAY", display);
            process->setProcessEnvironment(environment);
        }
        process->start(QStringLiteral(IDENTITY_HOLDER_PATH), {name});
        EXPECT_TRUE(process->waitForStarted(5000));
        while (!process->canReadLine() && process->waitForReadyRead(5000)) {
        }
        *firstLine = process->readLine().trimmed();
        return process;
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(ProcessIdentityTest, AnotherProcessSeesTheHolderUntilItIsKilled) {
    EXPECT_FALSE(ProcessIdentity::IsRunning("Kumivar"));
    QByteArray line;
    auto holder = StartHolder("Kumivar", &line);
    ASSERT_EQ(line, "held");
    EXPECT_TRUE(ProcessIdentity::IsRunning("Kumivar"));
    EXPECT_FALSE(ProcessIdentity::IsRunning("Pelmora"));

    ProcessIdentity second("Kumivar");
    EXPECT_FALSE(second.Announce());

    holder->kill(); // no clean-up code runs: the kernel must release the lock
    holder->waitForFinished(5000);
    EXPECT_FALSE(ProcessIdentity::IsRunning("Kumivar"));
    EXPECT_TRUE(second.Announce());
}

TEST_F(ProcessIdentityTest, SecondInstanceAsksTheFirstToRaiseItsWindow) {
    QByteArray line;
    auto first = StartHolder("Pelmora", &line);
    ASSERT_EQ(line, "held");

    auto second = StartHolder("Pelmora", &line);
    EXPECT_EQ(line, "busy");
    second->waitForFinished(5000);

    EXPECT_TRUE(ProcessIdentity::RequestRaise("Pelmora"));
    ASSERT_TRUE(first->canReadLine() || first->waitForReadyRead(5000));
    EXPECT_EQ(first->readLine().trimmed(), "raised");
    first->kill();
    first->waitForFinished(5000);
    EXPECT_FALSE(ProcessIdentity::RequestRaise("Pelmora", 500));
}

// One instance per desktop session: a start on another display is a session of its own, the
// same display however it is written is the same session, and the other program of the pair
// is seen on every display.
TEST_F(ProcessIdentityTest, InstancesAreScopedToTheDisplay) {
    QByteArray line;
    auto holder = StartHolder("Pelmora", &line, ":1");
    ASSERT_EQ(line, "held");

    qputenv("DISPLAY", ":0.0");
    EXPECT_EQ(ProcessIdentity::DisplayKey(), ":0");
    ProcessIdentity other("Pelmora");
    EXPECT_TRUE(other.Announce());
    EXPECT_TRUE(ProcessIdentity::IsRunning("Pelmora"));

    qputenv("DISPLAY", "unix:1.0");
    ProcessIdentity same("Pelmora");
    EXPECT_FALSE(same.Announce());
    EXPECT_EQ(same.HandOver(), QString());
    ASSERT_TRUE(holder->canReadLine() || holder->waitForReadyRead(5000));
    EXPECT_EQ(holder->readLine().trimmed(), "raised");
    holder->kill();
    holder->waitForFinished(5000);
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
        ProcessIdentity identity("Pelmora");
        EXPECT_FALSE(identity.Announce());
        EXPECT_TRUE(identity.HandOver().contains(folder));
        EXPECT_FALSE(ProcessIdentity::IsRunning("Pelmora"));
    }
}
