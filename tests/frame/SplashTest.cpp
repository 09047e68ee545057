/*
 * Checks how the splash window decides whether the program may start, and when it hands over to
 * the main window. Each test gives Form_Load the answer to whether this is the first instance; a
 * refusal returns false and leaves mainShown at 0. Otherwise a key or the timer runs the callback
 * once and the splash deletes itself. The last test covers the joining of the command line.
 */
#include "frame/StartUp.h"
#include "frame/frmSplash.h"
#include "platform/system/ProcessIdentity.h"
#include "platform/system/ScriptedDialogService.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace frame;

namespace {

class SplashTest : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("PELMORA_RUNTIME_DIR", runtime.path().toLocal8Bit());
        dialogs = new platform::ScriptedDialogService;
        // The service takes ownership; the raw pointer is kept to read the recorded dialogs and is
        // valid until TearDown puts the previous service back.
        previous = platform::SetDialogService(std::unique_ptr<platform::DialogService>(dialogs));
    }
    void TearDown() override {
        platform::SetDialogService(std::move(previous));
        qunsetenv("PELMORA_RUNTIME_DIR");
    }

    QTemporaryDir runtime;
    QTemporaryDir appDir;
    platform::ScriptedDialogService* dialogs = nullptr;
    std::unique_ptr<platform::DialogService> previous;
    int mainShown = 0;
};

} // namespace

TEST_F(SplashTest, RefusesToRunBesideKumivar) {
    platform::ProcessIdentity kumivar("Kumivar");
    // The other program's identity must be held before Form_Load looks for it, and stays held
    // until the test ends.
    ASSERT_TRUE(kumivar.Announce());
    frmSplash splash(appDir.path(), [&] { ++mainShown; });
    EXPECT_FALSE(splash.Form_Load(true));
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].text,
              QStringLiteral("Kumivarが実行中です。\rKumivarを終了してから、Pelmoraを実行して下さい。"));
    EXPECT_EQ(dialogs->shown()[0].buttons, platform::MsgButtons::Ok);
    EXPECT_EQ(mainShown, 0);
}

TEST_F(SplashTest, SecondStartAsksTheFirstToComeForwardAndEndsSilently) {
    platform::ProcessIdentity first("Pelmora");
    ASSERT_TRUE(first.Announce());
    int raised = 0;
    QObject::connect(&first, &platform::ProcessIdentity::raiseRequested, [&] { ++raised; });
    platform::ProcessIdentity second("Pelmora");
    frmSplash splash(appDir.path(), [&] { ++mainShown; });
    // The first instance answers from its event loop, which this test shares.
    bool result = true;
    // Announcing is put off until qWaitFor runs the event loop, because the first instance could
    // not answer a call made before it. The result starts as true, so a false one shows that the
    // call was made.
    QTimer::singleShot(0, [&] { result = splash.Form_Load(second.Announce()); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return raised == 1; }, 5000));
    EXPECT_FALSE(result);
    EXPECT_TRUE(dialogs->shown().empty());
    EXPECT_EQ(mainShown, 0);
}

TEST_F(SplashTest, KeyOrTimerShowsTheMainWindowOnce) {
    // The splash deletes itself, so it lives on the heap and the QPointer turns null when it is
    // gone.
    QPointer<frmSplash> splash = new frmSplash(appDir.path(), [&] { ++mainShown; });
    ASSERT_TRUE(splash->Form_Load(true));
    EXPECT_FALSE(splash->size().isEmpty()); // placeholder picture when none is shipped
    QTest::keyClick(splash, Qt::Key_Space);
    EXPECT_EQ(mainShown, 1);
    // A timer tick that arrives after the key must not show the main window again.
    splash->Timer1_Timer();
    EXPECT_EQ(mainShown, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return splash.isNull(); }, 2000));

    QPointer<frmSplash> timed = new frmSplash(appDir.path(), [&] { ++mainShown; });
    ASSERT_TRUE(timed->Form_Load(true));
    // No key is pressed here: the splash's own timer has to raise the count from 1 to 2.
    EXPECT_TRUE(QTest::qWaitFor([&] { return mainShown == 2; }, 5000));
}

TEST(StartUpTest, CommandLineIsTheWholeArgumentText) {
    EXPECT_EQ(CommandLineText({"pelmora"}), QString());
    // Arguments after the program name are joined with a space, so an unquoted path containing one
    // comes through whole.
    EXPECT_EQ(CommandLineText({"pelmora", "/a/my", "face.kzt"}), "/a/my face.kzt");
}
