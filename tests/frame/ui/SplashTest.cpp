/*
 * Checks how frmSplash decides whether the program may start and how it gives way to the main
 * window. Each test announces a ProcessIdentity, passes it to Form_Load and counts in mainShown
 * how often the splash calls the function it was given. Form_Load comes after Announce throughout,
 * since its answer depends on what the announcement found. A refused start returns false with one
 * dialog or none, and an accepted one waits for a key or the timer.
 */
#include "frame/ui/frmSplash.h"
#include "platform/system/ProcessIdentity.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace frame;

namespace {

class SplashTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The runtime folder is a temporary one of this test, which keeps its announcements apart
        // from those of other runs.
        qputenv("PELMORA_RUNTIME_DIR", runtime.path().toLocal8Bit());
        dialogs = new platform::ScriptedDialogService;
        // The installed service owns the object, and dialogs only looks into it. That pointer is
        // good until TearDown puts the previous service back.
        previous = platform::SetDialogService(std::unique_ptr<platform::DialogService>(dialogs));
    }
    void TearDown() override {
        platform::SetDialogService(std::move(previous));
        qunsetenv("PELMORA_RUNTIME_DIR");
    }

    QTemporaryDir runtime;
    QTemporaryDir appDir;
    // Members are initialised in the order they are declared, so appDir has to stand above self,
    // which takes its path.
    platform::ProcessIdentity self{QStringLiteral("Pelmora"), appDir.path()};
    platform::ScriptedDialogService* dialogs = nullptr;
    std::unique_ptr<platform::DialogService> previous;
    int mainShown = 0;
};

} // namespace

TEST_F(SplashTest, RefusesToRunBesideKumivar) {
    platform::ProcessIdentity kumivar("Kumivar", appDir.path());
    // Both announcements succeed because the names differ, even in one folder. The refusal comes
    // from Form_Load.
    ASSERT_TRUE(kumivar.Announce());
    ASSERT_TRUE(self.Announce());
    frmSplash splash(appDir.path(), [&] { ++mainShown; });
    EXPECT_FALSE(splash.Form_Load(self));
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].text,
              QStringLiteral("Kumivarが実行中です。\rKumivarを終了してから、Pelmoraを実行して下さい。"));
    EXPECT_EQ(dialogs->shown()[0].buttons, platform::MsgButtons::Ok);
    EXPECT_EQ(mainShown, 0);
}

TEST_F(SplashTest, SecondStartAsksTheFirstToComeForwardAndEndsSilently) {
    // The first instance answers from an event loop of its own, as another process would.
    QThread firstThread;
    firstThread.start();
    auto* first = new platform::ProcessIdentity(QStringLiteral("Pelmora"), appDir.path());
    first->moveToThread(&firstThread);
    // Atomic because the handler counts in firstThread, where its context object first lives,
    // while the test reads the value in its own thread.
    std::atomic<int> raised = 0;
    QObject::connect(first, &platform::ProcessIdentity::raiseRequested, first, [&] { ++raised; });
    bool announced = false;
    // The blocking call returns only when Announce has finished in the other thread, so the second
    // instance is sure to find the first one in place.
    QMetaObject::invokeMethod(
        first, [&] { announced = first->Announce(); }, Qt::BlockingQueuedConnection);
    ASSERT_TRUE(announced);

    platform::ProcessIdentity second("Pelmora", appDir.path());
    EXPECT_FALSE(second.Announce());
    frmSplash splash(appDir.path(), [&] { ++mainShown; });
    EXPECT_FALSE(splash.Form_Load(second));
    // Read without any waiting: the request has to have reached the first instance by the time
    // Form_Load returns.
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(dialogs->shown().empty());
    EXPECT_EQ(mainShown, 0);
    // The object is deleted in the thread it lives in, and before quit, because the blocking call
    // needs that thread's event loop still running.
    QMetaObject::invokeMethod(
        first, [first] { delete first; }, Qt::BlockingQueuedConnection);
    firstThread.quit();
    firstThread.wait();
}

// A start that can neither take the lock nor reach the instance holding it says so, rather
// than ending without a word.
TEST_F(SplashTest, StartThatCannotHandOverSaysWhy) {
    // A holder of the lock that neither names itself nor takes requests.
    const QString lock = platform::ProcessIdentity::FolderLockPath("Pelmora", appDir.path());
    const int fd = ::open(QFile::encodeName(lock).constData(), O_RDWR | O_CREAT, 0600);
    // A flock lock belongs to the open file and not to the process, so it also shuts out another
    // open of the same path within this test.
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    ASSERT_FALSE(self.Announce());
    frmSplash splash(appDir.path(), [&] { ++mainShown; });
    EXPECT_FALSE(splash.Form_Load(self));
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_TRUE(dialogs->shown()[0].text.contains(QStringLiteral("Pelmoraは既に実行中です。")));
    ::close(fd);

    // Something in the lock file's place that cannot serve as it.
    dialogs->ClearShown();
    ASSERT_TRUE(QFile::remove(lock));
    // A folder under the lock file's name cannot be opened for writing as a file, so this start
    // fails for a reason other than a running instance, and the message must name the path.
    ASSERT_TRUE(QDir(appDir.path()).mkdir(".pelmora.lock"));
    platform::ProcessIdentity blocked(QStringLiteral("Pelmora"), appDir.path());
    EXPECT_FALSE(blocked.Announce());
    EXPECT_FALSE(splash.Form_Load(blocked));
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_TRUE(dialogs->shown()[0].text.contains(lock)) << dialogs->shown()[0].text.toStdString();
    EXPECT_EQ(mainShown, 0);
}

TEST_F(SplashTest, KeyOrTimerShowsTheMainWindowOnce) {
    ASSERT_TRUE(self.Announce());
    // The splash deletes itself, and QPointer turns null when that happens, which is how the test
    // can wait for it.
    QPointer<frmSplash> splash = new frmSplash(appDir.path(), [&] { ++mainShown; });
    ASSERT_TRUE(splash->Form_Load(self));
    EXPECT_FALSE(splash->size().isEmpty()); // placeholder picture when none is shipped
    QTest::keyClick(splash, Qt::Key_Space);
    EXPECT_EQ(mainShown, 1);
    // The splash is still used after the key has closed it, so its deletion must wait for the
    // event loop. A late timer must not show the main window again.
    splash->Timer1_Timer();
    EXPECT_EQ(mainShown, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return splash.isNull(); }, 2000));

    QPointer<frmSplash> timed = new frmSplash(appDir.path(), [&] { ++mainShown; });
    ASSERT_TRUE(timed->Form_Load(self));
    // No key is pressed this time, so the splash's own timer has to raise the count from 1 to 2.
    EXPECT_TRUE(QTest::qWaitFor([&] { return mainShown == 2; }, 5000));
}

TEST_F(SplashTest, WorkWhileShownRunsOnceWhenTheSplashIsDrawn) {
    ASSERT_TRUE(self.Announce());
    int worked = 0;
    QPointer<frmSplash> splash = new frmSplash(appDir.path(), [&] { ++mainShown; });
    splash->WhileShown([&] { ++worked; });
    ASSERT_TRUE(splash->Form_Load(self));
    // Form_Load alone must not start the work. It waits for the splash to be shown and drawn.
    EXPECT_EQ(worked, 0);
    splash->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return worked == 1; }, 2000));
    // A second drawing, followed by a turn of the event loop, would bring out work that was queued
    // again.
    splash->repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(worked, 1);
    EXPECT_EQ(mainShown, 0); // the splash stays until a key or its timer
    QTest::keyClick(splash, Qt::Key_Space);
    EXPECT_EQ(mainShown, 1);
}

TEST_F(SplashTest, WorkWhileShownIsDroppedWhenTheSplashGoesFirst) {
    ASSERT_TRUE(self.Announce());
    int worked = 0;
    QPointer<frmSplash> splash = new frmSplash(appDir.path(), [&] { ++mainShown; });
    splash->WhileShown([&] { ++worked; });
    ASSERT_TRUE(splash->Form_Load(self));
    splash->show();
    // repaint draws at once without returning to the event loop, so the key press below arrives
    // before the work has had its turn. The wait then turns the loop, and the work must still not
    // run.
    splash->repaint(); // drawn, and gone before the event loop turns
    QTest::keyClick(splash, Qt::Key_Space);
    EXPECT_TRUE(QTest::qWaitFor([&] { return splash.isNull(); }, 2000));
    EXPECT_EQ(worked, 0);
    EXPECT_EQ(mainShown, 1);
}

TEST_F(SplashTest, APictureFileThatIsNoRegularFileIsNotWaitedOn) {
    // Opening a FIFO for reading normally blocks until a writer comes, and none does here, so a
    // splash that simply opened the picture would hang.
    ASSERT_EQ(mkfifo(QFile::encodeName(appDir.filePath("splash.png")).constData(), 0600), 0);
    frmSplash splash(appDir.path(), [&] { ++mainShown; });
    ASSERT_TRUE(self.Announce());
    EXPECT_TRUE(splash.Form_Load(self));
    EXPECT_FALSE(splash.size().isEmpty()); // the placeholder picture
}
