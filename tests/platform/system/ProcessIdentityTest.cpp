#include "platform/system/ProcessIdentity.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

class ProcessIdentityTest : public ::testing::Test {
protected:
    void SetUp() override { qputenv("PELMORA_RUNTIME_DIR", dir.path().toLocal8Bit()); }
    void TearDown() override { qunsetenv("PELMORA_RUNTIME_DIR"); }

    // Starts a holder process and waits until it reports.
    std::unique_ptr<QProcess> StartHolder(const QString& name, QByteArray* firstLine) {
        auto process = std::make_unique<QProcess>();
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
