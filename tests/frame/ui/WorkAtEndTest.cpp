/*
 * Checks the two halves of keeping unsaved work. KeepWorkForEnd lets the windows' hook write
 * copies and passes on the list it returns, and ShowRecoveryNotice later names their folder in a
 * dialog. The notice gets no session, only the same root path, so what it knows has to come from
 * the disk.
 */
#include "frame/ui/WorkAtEnd.h"
#include "platform/system/RecoveryCopies.h"
#include "platform/ui/ScriptedDialogService.h"
#include "support/FakeHooks.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace frame;

namespace {

class WorkAtEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        dialogs = new platform::ScriptedDialogService;
        previous = platform::SetDialogService(std::unique_ptr<platform::DialogService>(dialogs));
    }
    void TearDown() override { platform::SetDialogService(std::move(previous)); }

    PelmoraSession session;
    FakeHooks hooks{session};
    QTemporaryDir dir;
    // Built from dir, which therefore has to be declared above it. This only forms the path and
    // creates nothing.
    const QString root = dir.filePath(QStringLiteral("recovery"));
    platform::ScriptedDialogService* dialogs = nullptr;
    std::unique_ptr<platform::DialogService> previous;
};

} // namespace

// The windows keep the work; the folder they used is named at the next start in one message,
// and only at that one.
TEST_F(WorkAtEndTest, WorkKeptAtAnEndIsNamedOnceAtTheNextStart) {
    QString folder;
    hooks.keepWorkAtEnd = [&](platform::RecoveryCopies& copies) {
        // If no path can be given, the empty name makes the open fail, and the expectation below
        // reports it.
        QFile copy(copies.PathFor(QStringLiteral("face.kzt")).ValueOr({}));
        EXPECT_TRUE(copy.open(QIODevice::WriteOnly));
        folder = copies.Folder();
        return QStringList{QStringLiteral("lost")};
    };
    // The list from the hook comes back unchanged, and ending shows no dialog. The message is left
    // for the next start.
    EXPECT_EQ(KeepWorkForEnd(session, root), QStringList{QStringLiteral("lost")});
    EXPECT_EQ(hooks.Count("KeepWorkAtEnd"), 1);
    EXPECT_TRUE(dialogs->shown().empty());

    ShowRecoveryNotice(nullptr, root);
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].text,
              QStringLiteral("前回の終了時に保存されていなかった作業を、次のﾌｫﾙﾀﾞに残しました。\r\n") +
                  folder);
    EXPECT_EQ(dialogs->shown()[0].icon, platform::MsgIcon::Information);
    ShowRecoveryNotice(nullptr, root);
    EXPECT_EQ(dialogs->shown().size(), 1u);
}

TEST_F(WorkAtEndTest, AnEndThatKeptNothingLeavesNothingToName) {
    EXPECT_TRUE(KeepWorkForEnd(session, root).isEmpty());
    ShowRecoveryNotice(nullptr, root);
    EXPECT_TRUE(dialogs->shown().empty());
}
