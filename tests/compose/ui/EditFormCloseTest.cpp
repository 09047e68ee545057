/*
 * Closes the composition window in each situation that decides what becomes of its portrait, and
 * checks the dialogs shown, the files left on disk, the session's state and the main window's
 * menus. The fixture writes the session's model directly and swaps in a scripted dialog service. A
 * test queues its answers first, then calls close(), whose result tells whether the window really
 * went, and last reads back what was shown. Answers are used up in the order they were queued.
 */
#include "common/Category.h"
#include "compose/ui/EditForm.h"
#include "frame/document/PortraitDocument.h"
#include "frame/ui/MainForm.h"
#include "frame/ui/PelmoraSession.h"
#include "platform/ui/ScriptedDialogService.h"
#include "support/ArrangedModel.h"
#include "support/MainWindowItems.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QToolBar>
#include <functional>
#include <gtest/gtest.h>

using namespace frame;
using platform::MsgAnswer;

namespace {

class EditFormCloseTest : public ::testing::Test {
protected:
    // A plain member, so it outlives the main window and the form built on it, which TearDown
    // deletes while the session still exists.
    frame::PelmoraSession session;
    void SetUp() override {
        ResetPortrait();
        // The unique_ptr below hands ownership to the dialog layer; this raw pointer only observes
        // and is good until TearDown puts the previous service back.
        dialogs = new platform::ScriptedDialogService;
        previous = platform::SetDialogService(std::unique_ptr<platform::DialogService>(dialogs));
        main = new MainForm(session);
        form = new compose::EditForm(session, main);
    }
    void TearDown() override {
        // The windows go first, while the scripted service is still installed, so that a dialog
        // raised on the way out would not reach a real screen. No event loop runs here, so pending
        // deleteLater calls must be delivered by hand.
        delete main;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::SetDialogService(std::move(previous));
    }

    // A loaded window's portrait: a mouth and one stamp.
    void ResetPortrait() {
        // Replaces the whole state, the document's name included, so the portrait is untitled
        // until SavedDocument names it, and the fields below must be set again each time.
        Arrange(session) = SharedState{};
        Arrange(session).Document.AppPath = dir.path();
        Arrange(session).Documents.EditFormLoaded = true;
        Arrange(session).Portrait.Parts_Big[common::kMouthCategory] =
            PartRecord{5, 120, 200, 120, 200, 60, 30, 0, 0, 0, 0, 0, 0};
        Arrange(session).Portrait.Stamps[1].Text = QStringLiteral("Hello");
    }

    // A titled portrait whose document holds what memory holds now.
    QString SavedDocument() {
        const QString path = QDir(dir.path()).filePath(QStringLiteral("face.kzt"));
        // EXPECT and not ASSERT: a fatal gtest assertion returns without a value, which a function
        // returning a QString cannot do.
        EXPECT_TRUE(SavePortrait(session.Portrait(), path).ok());
        session.SetPortraitFileName(path);
        return path;
    }

    // A file that cannot be opened reads as empty, so a check on the size also fails when the file
    // is missing.
    QByteArray Bytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    platform::ScriptedDialogService* dialogs = nullptr;
    std::unique_ptr<platform::DialogService> previous;
    MainForm* main = nullptr;
    // Turns null once the form is destroyed, which is how AnswersToTheQuestion knows that it needs
    // a new one.
    QPointer<compose::EditForm> form;
};

TEST_F(EditFormCloseTest, UntitledPortraitIsAutosavedWithoutAQuestion) {
    main->Enter(frame::MenuSituation::CompositionActive);
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(dialogs->shown().empty());
    // The autosave lands in the program folder, which the fixture points at its temporary
    // directory.
    EXPECT_EQ(Bytes(dir.filePath("Zuruda.sav")).size(), kPortraitFileBytes);
    EXPECT_TRUE(QFile::exists(dir.filePath("Zuruda.sav.sac")));
    // The tear-down: menus of mode 1, the category toolbar off, New and Open offered again.
    EXPECT_FALSE(session.Documents().EditFormLoaded);
    EXPECT_FALSE(Toolbar(*main, "Toolbar1")->isEnabled());
    EXPECT_TRUE(MenuItem(*main, "menuFNew")->isVisible());
    EXPECT_FALSE(MenuItem(*main, "menuEdit")->isVisible());
    EXPECT_FALSE(ToolbarButton(*main, "SaveImage")->isEnabled());
    EXPECT_TRUE(ToolbarButton(*main, "NewImage")->isEnabled());
}

TEST_F(EditFormCloseTest, TitledUnchangedPortraitClosesSilently) {
    const QString path = SavedDocument();
    const QByteArray before = Bytes(path);
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(dialogs->shown().empty());
    EXPECT_EQ(Bytes(path), before);
}

// Every field a user can change counts, colour variants and places included.
TEST_F(EditFormCloseTest, EveryUserChangeLeadsToTheQuestion) {
    // Each entry alters one field of the portrait that ResetPortrait sets up. "Hello" against
    // "hello" demands a case-sensitive comparison, and the colour change hits slot 2, which has no
    // text, so even an unused slot counts.
    const std::pair<const char*, std::function<void(PortraitState&)>> changes[] = {
        {"mouth moved", [](PortraitState& p) { p.Parts_Big[common::kMouthCategory].X += 1; }},
        {"colour variant", [](PortraitState& p) { p.Parts_Big[common::kMouthCategory].Extra = 2; }},
        {"user image layer", [](PortraitState& p) { p.Parts_Big[common::kUserImageCategory].Extra = 4; }},
        {"figure position", [](PortraitState& p) { p.Parts_Big[common::kMouthCategory].StepX = 7; }},
        {"stamp text case", [](PortraitState& p) { p.Stamps[1].Text = QStringLiteral("hello"); }},
        {"stamp colour", [](PortraitState& p) { p.Stamps[2].Color1 = 255; }},
    };
    for (const auto& [what, change] : changes) {
        // Saved anew in each round, because ResetPortrait has dropped the document's name and the
        // file must match memory before the change.
        const QString path = SavedDocument();
        change(Arrange(session).Portrait);
        // The record of shown dialogs adds up over the rounds; without clearing it the count of
        // one would fail from the second round on.
        dialogs->ClearShown();
        // Cancel keeps the window open, so one form serves all the rounds.
        dialogs->Queue(MsgAnswer::Cancel);
        EXPECT_FALSE(form->close()) << what;
        ASSERT_EQ(dialogs->shown().size(), 1u) << what;
        EXPECT_EQ(dialogs->shown()[0].text, QStringLiteral("保存しますか？\r\n") + path);
        EXPECT_EQ(dialogs->shown()[0].buttons, platform::MsgButtons::YesNoCancel);
        ResetPortrait();
    }
}

TEST_F(EditFormCloseTest, AnswersToTheQuestion) {
    struct Case {
        MsgAnswer answer;
        bool closes;
        bool saves;
    };
    for (const Case& c : {Case{MsgAnswer::Cancel, false, false}, Case{MsgAnswer::No, true, false},
                          Case{MsgAnswer::Yes, true, true}}) {
        // Cancel leaves the form for the No round; No destroys it, so the Yes round builds a new
        // one and marks it as loaded again.
        if (!form) {
            form = new compose::EditForm(session, main);
            Arrange(session).Documents.EditFormLoaded = true;
        }
        // The round before left 140 in memory. Without going back to 120 before saving, the file
        // would hold 140 too, and the change below would be no change and raise no question.
        Arrange(session).Portrait.Parts_Big[common::kMouthCategory].X = 120;
        const QString path = SavedDocument();
        const QByteArray before = Bytes(path);
        Arrange(session).Portrait.Parts_Big[common::kMouthCategory].X = 140;
        main->Enter(frame::MenuSituation::CompositionActive);
        dialogs->Queue(c.answer);
        EXPECT_EQ(form->close(), c.closes);
        // The file differs from its earlier bytes only if the 140 was written over the 120, which
        // Yes alone may do.
        EXPECT_EQ(Bytes(path) != before, c.saves);
        EXPECT_EQ(session.Documents().EditFormLoaded, !c.closes);
        EXPECT_EQ(MenuItem(*main, "menuEdit")->isVisible(), !c.closes) << "menus untouched on Cancel";
        // Carries out the deferred deletion now, so that the form pointer is null when the next
        // round tests it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(EditFormCloseTest, FailedSaveIsReportedAndKeepsTheWindowOpen) {
    // A document in a folder that is gone: the check counts it as changed, saving fails.
    Arrange(session).Document.PortraitFileName = dir.filePath("gone/face.kzt");
    // One answer for two boxes: Yes goes to the question, entry 0, and the error box, entry 1,
    // finds the queue empty.
    dialogs->Queue(MsgAnswer::Yes);
    EXPECT_FALSE(form->close());
    ASSERT_EQ(dialogs->shown().size(), 2u);
    EXPECT_EQ(dialogs->shown()[1].title, QStringLiteral("ﾌｧｲﾙ保存 ｴﾗｰ"));
    EXPECT_TRUE(session.Documents().EditFormLoaded);
}

// A program folder that cannot take the autosave must not lock the user in: the failure is
// shown with the choice to save elsewhere, to close without the autosave, or to stay.
TEST_F(EditFormCloseTest, FailedAutosaveOffersToSaveElsewhereOrToCloseWithoutIt) {
    // This subfolder is never created, so the autosave has nowhere to go.
    Arrange(session).Document.AppPath = dir.filePath("gone");
    EXPECT_FALSE(form->close()); // unanswered: Cancel keeps the window
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].title, QStringLiteral("ﾌｧｲﾙ保存 ｴﾗｰ"));
    EXPECT_EQ(dialogs->shown()[0].buttons, platform::MsgButtons::YesNoCancel);
    EXPECT_TRUE(dialogs->shown()[0].text.contains(dir.filePath("gone/Zuruda.sav")));

    // Elsewhere: a cancelled Save dialog asks again; a chosen name is written as a portrait.
    dialogs->ClearShown();
    // Message and file answers share one queue: Yes, a Save dialog left without a name, Yes to the
    // repeated message, then the name to write.
    dialogs->Queue(MsgAnswer::Yes);
    dialogs->Queue(platform::FileDialogAnswer{});
    dialogs->Queue(MsgAnswer::Yes);
    dialogs->Queue(platform::FileDialogAnswer{dir.filePath("kept.kzt"), 0});
    EXPECT_TRUE(form->close());
    // An empty queue proves that the message came a second time after the cancelled Save dialog.
    EXPECT_EQ(dialogs->pendingAnswers(), 0u);
    EXPECT_EQ(Bytes(dir.filePath("kept.kzt")).size(), kPortraitFileBytes);
    // A portrait saved under a chosen .kzt name has a .kzm file beside it, where the autosave has
    // a .sac file.
    EXPECT_TRUE(QFile::exists(dir.filePath("kept.kzt.kzm")));
}

TEST_F(EditFormCloseTest, FailedAutosaveCanBeLeftOutToClose) {
    Arrange(session).Document.AppPath = dir.filePath("gone");
    dialogs->Queue(MsgAnswer::No);
    EXPECT_TRUE(form->close());
    EXPECT_EQ(dialogs->shown().size(), 1u);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(EditFormCloseTest, ReopeningAnExportAsksAndWritesNothing) {
    SavedDocument();
    Arrange(session).Portrait.Parts_Big[common::kMouthCategory].X = 140;
    // The mouth at 140 against the saved 120 would normally bring up the question; this flag
    // overrides that, yet the menus are still torn down.
    Arrange(session).Document.ExportReopen = 1;
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(dialogs->shown().empty());
    EXPECT_FALSE(QFile::exists(dir.filePath("Zuruda.sav")));
    EXPECT_FALSE(MenuItem(*main, "menuEdit")->isVisible());
}

} // namespace
