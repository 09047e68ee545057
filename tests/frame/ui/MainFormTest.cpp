#include "frame/ui/MainForm.h"
#include "PartsFixture.h"
#include "common/Category.h"
#include "frame/document/PartRecordCodec.h"
#include "frame/document/PortraitDocument.h"
#include "frame/ui/PelmoraSession.h"
#include "frame/ui/WindowRegistry.h"
#include "platform/data/DataError.h"
#include "platform/system/MousePointer.h"
#include "platform/ui/CloseOnRequest.h"
#include "platform/ui/ScriptedDialogService.h"
#include "platform/ui/TitleRoom.h"
#include "support/ArrangedModel.h"
#include "support/FakeHooks.h"
#include "support/MainWindowItems.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace frame;

namespace {

// A window with an unload handler of its own that may refuse, recording when it ran.
class RecordingWindow : public QWidget {
public:
    RecordingWindow(WindowRegistry& registry, const QString& name, QStringList* log, bool refuse = false)
        : log_(log), refuse_(refuse) {
        setObjectName(name);
        registry.Register(this);
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        *log_ << objectName();
        refuse_ ? event->ignore() : event->accept();
    }

private:
    QStringList* log_;
    bool refuse_;
};

class MainFormTest : public ::testing::Test {
protected:
    frame::PelmoraSession session;
    FakeHooks hooks{session};
    void SetUp() override {
        dialogs = new platform::ScriptedDialogService;
        previous = platform::SetDialogService(std::unique_ptr<platform::DialogService>(dialogs));
    }
    void TearDown() override {
        platform::SetDialogService(std::move(previous));
        platform::SetScreenPointer(platform::PointerShape::Default);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QTemporaryDir dir;
    platform::ScriptedDialogService* dialogs = nullptr;
    std::unique_ptr<platform::DialogService> previous;
};

} // namespace

TEST_F(MainFormTest, FirstStartFinishesOnTheTimerAndThenCreatesTheAutosave) {
    QStringList& calls = hooks.calls;
    hooks.on["LoadEditForm"] = [&] {
        EXPECT_TRUE(session.Document().NewLayout); // the composition window reads what the load left
        try {
            session.Composition().Open(dir.path()); // as the window opens it
        } catch (const platform::DataError&) {
            // No parts database here: the composition is open all the same.
        }
    };
    // Without a parts database each step of the composition fails at once, which shows it ran.
    QObject::connect(&session.Composition(), &Composer::partsLoadFailed, [&calls] { calls << "LoadParts"; });
    QObject::connect(&session.Composition(), &Composer::compositionStarted, [&calls] { calls << "Compose"; });

    MainForm form(session);
    form.Form_Load(dir.path(), QString());
    EXPECT_EQ(calls, QStringList{"LoadEditForm"});
    EXPECT_EQ(form.StatusText(2), QStringLiteral("似顔絵を作成中です。"));
    EXPECT_EQ(platform::ScreenPointer(), platform::PointerShape::Hourglass);
    EXPECT_EQ(session.Windows().ToolbarVisible, (std::array<bool, 3>{true, true, false}));
    EXPECT_EQ(session.Settings().DefaultFaceOption, 0); // no settings file
    EXPECT_TRUE(session.Document().PortraitFileName.isEmpty());
    EXPECT_EQ(session.Portrait().Layer_Order[22], 22);
    EXPECT_TRUE(dialogs->shown().empty());

    ASSERT_TRUE(QTest::qWaitFor([&] { return calls.size() == 4; }, 2000));
    EXPECT_EQ(calls, (QStringList{"LoadEditForm", "LoadParts", "ShowEditForm", "Compose"}));
    EXPECT_EQ(form.StatusText(2), QString());
    EXPECT_EQ(platform::ScreenPointer(), platform::PointerShape::Default);
    // Created even where nothing could be composed (its records are laid out when next loaded).
    EXPECT_EQ(QFile(dir.filePath("Zuruda.sav")).size(), kPortraitFileBytes);
    EXPECT_TRUE(QFile::exists(dir.filePath("Zuruda.sav.sac")));
}

// The first start writes the autosave once its portrait is composed, with the places and sizes
// the parts took from the database, so that a start after a crash shows the same face.
TEST_F(MainFormTest, FirstStartWritesTheAutosaveWithThePlacesOfTheComposedParts) {
    const std::vector<FixturePart> parts = StandardParts();
    ASSERT_EQ(WritePartsDatabase(dir.filePath("Zuruda.mdb"), parts), QString());
    hooks.on["LoadEditForm"] = [&] {
        Arrange(session).Settings.DefaultFaceOption = 1;
        session.CompositionWindowLoaded(false);
        session.Composition().Open(dir.path());
    };
    bool composed = false;
    QObject::connect(&session.Composition(), &Composer::composed, [&composed] { composed = true; });

    MainForm form(session);
    form.Form_Load(dir.path(), QString());
    const QString autosave = AutosavePath(dir.path());
    EXPECT_FALSE(QFile::exists(autosave)) << "nothing is written before the parts have their places";
    ASSERT_TRUE(QTest::qWaitFor([&composed] { return composed; }, 5000));
    PortraitState read;
    DocumentState readDoc;
    ASSERT_EQ(LoadPortrait(read, readDoc, autosave).outcome, PortraitReadOutcome::Read);
    for (const int c : common::kFaceCategories) {
        SCOPED_TRACE(c);
        const PartRecord& record = read.Parts_Big[c];
        EXPECT_EQ(QRect(record.X, record.Y, record.Width, record.Height), PartOf(parts, c).box);
    }
    EXPECT_EQ(read.Parts_Big, session.Portrait().Parts_Big);
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(MainFormTest, CommandLineDocumentBecomesTheCurrentOne) {
    const QString name = dir.filePath("mine.kzt");
    PortraitState saved;
    saved.Parts_Big[common::kMouthCategory].FileNo = 7;
    ASSERT_TRUE(SavePortrait(saved, name).ok());
    const QByteArray before = [&] {
        QFile file(name);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();

    MainForm form(session);
    form.Form_Load(dir.path(), name);
    EXPECT_EQ(session.Document().PortraitFileName, name);
    EXPECT_FALSE(session.Document().NewLayout);
    EXPECT_EQ(session.Portrait().Parts_Big[common::kMouthCategory].FileNo, 7);
    EXPECT_FALSE(QFile::exists(dir.filePath("Zuruda.sav")));
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

// A regular file that is no portrait keeps its name, so closing asks before writing over it;
// a folder in its place is dropped for the autosave, whose untitled portrait stays.
TEST_F(MainFormTest, CommandLineDocumentThatCannotBeReadIsReportedAndNeverReplacesTheAutosave) {
    PortraitState untitled;
    untitled.Parts_Big[common::kMouthCategory].FileNo = 7;
    ASSERT_TRUE(SavePortrait(untitled, dir.filePath("Zuruda.sav")).ok());
    const QString letter = dir.filePath("letter.kzt");
    QFile file(letter);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a portrait");
    file.close();
    const QString folder = dir.filePath("folder.kzt");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.kzt"));

    const struct {
        QString name;
        QString document; // the current document afterwards
        int mouth;        // the part of category 13 in memory
    } cases[] = {{letter, letter, 1}, {folder, QString(), 7}};
    for (const auto& c : cases) {
        dialogs->ClearShown();
        MainForm form(session);
        form.Form_Load(dir.path(), c.name);
        EXPECT_EQ(session.Document().PortraitFileName, c.document);
        EXPECT_EQ(session.Portrait().Parts_Big[common::kMouthCategory].FileNo, c.mouth);
        ASSERT_EQ(dialogs->shown().size(), 1u);
        EXPECT_TRUE(dialogs->shown()[0].text.contains(c.name));
        EXPECT_EQ(dialogs->shown()[0].title, QStringLiteral("ﾌｧｲﾙ読込み ｴﾗｰ"));
        EXPECT_FALSE(QFileInfo::exists(c.name + ".kzm"));
    }
    EXPECT_EQ(QFile(letter).size(), 14);
}

TEST_F(MainFormTest, ClosingUnloadsEveryWindowInLoadOrderUnlessOneRefuses) {
    QStringList log;
    auto* form = new MainForm(session);
    auto* edit = new RecordingWindow(session.Registry, "EditForm", &log, /*refuse=*/true);
    new RecordingWindow(session.Registry, "Viewer", &log);

    EXPECT_FALSE(form->close());
    EXPECT_EQ(log, QStringList{"EditForm"});
    EXPECT_EQ(session.Windows().AppClosing, 0);

    delete edit;
    new RecordingWindow(session.Registry, "Character", &log);
    log.clear();
    EXPECT_TRUE(form->close());
    EXPECT_EQ(log, (QStringList{"Viewer", "Character"}));
    EXPECT_EQ(session.Windows().AppClosing, 1);
    delete form;
}

// A request from outside while a modal dialog waits: the dialog is cancelled first, and the
// windows are unloaded only once its event loop has returned.
TEST_F(MainFormTest, RequestToCloseFromOutsideCancelsAModalDialogFirst) {
    QStringList log;
    auto* form = new MainForm(session);
    new RecordingWindow(session.Registry, "EditForm", &log);
    form->show();
    auto* modal = new QDialog(form);
    QTimer::singleShot(0, form, [&] {
        EXPECT_TRUE(platform::CloseOnRequest(form));
        EXPECT_TRUE(log.isEmpty());
    });
    EXPECT_EQ(modal->exec(), QDialog::Rejected);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->isVisible(); }, 5000));
    EXPECT_EQ(log, QStringList{"EditForm"});
    delete form;
}

TEST_F(MainFormTest, MenusOfTheFrame) {
    MainForm form(session);
    Arrange(session).Document.AppPath = dir.path();
    form.findChild<QAction*>("menuHHelp")->trigger();
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].kind, "help");
    EXPECT_EQ(dialogs->shown()[0].text, dir.filePath("Zuruda.hlp"));

    form.findChild<QAction*>("menuHVersion")->trigger();
    form.findChild<QAction*>("menuHVersion")->trigger();
    const QList<QWidget*> boxes = form.findChildren<QWidget*>("Version");
    ASSERT_EQ(boxes.size(), 1); // shown again, not loaded twice
    EXPECT_EQ(boxes[0]->windowTitle(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
    EXPECT_GE(boxes[0]->width(), platform::TitleBarWidth(boxes[0]->windowTitle()));
    EXPECT_TRUE(boxes[0]->isVisible());
    QTest::mouseClick(boxes[0]->findChild<QWidget*>("OKBTN"), Qt::LeftButton);
    EXPECT_EQ(session.Registry.Find("version"), nullptr);

    EXPECT_EQ(form.findChild<QAction*>("menuFEnd")->text(), QStringLiteral("終了(&X)"));
}

TEST_F(MainFormTest, TheFigurePositionMenuAndWindowFollowTheModel) {
    QStringList log;
    MainForm form(session);
    QAction* point = MenuItem(form, "menuVPoint");
    new RecordingWindow(session.Registry, "Position", &log);

    EXPECT_TRUE(session.FigurePosition().Applies());
    EXPECT_TRUE(point->isEnabled());
    ArrangeFigure(session).Withdraw();
    EXPECT_FALSE(point->isEnabled());
    EXPECT_TRUE(log.isEmpty()); // a narrow canvas leaves the window alone
    ArrangeFigure(session).Apply(2);
    EXPECT_TRUE(point->isEnabled());
    EXPECT_TRUE(MenuItem(form, "menuVPmode2")->isChecked());
    EXPECT_FALSE(MenuItem(form, "menuVPmode0")->isChecked());
    ArrangeFigure(session).Drop();
    EXPECT_FALSE(point->isEnabled());
    EXPECT_EQ(log, QStringList{"Position"});
    EXPECT_EQ(session.Registry.Find("position"), nullptr);
}

// The windows above frame are handed to the session by the program; reaching them before
// that is a programming error that stops the run rather than a command that does nothing.
TEST(PelmoraSessionDeathTest, HooksReachedBeforeTheyAreSetStopTheRun) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    frame::PelmoraSession session;
    EXPECT_DEATH(session.Commands(), "hooks were reached before");
    EXPECT_DEATH(session.CompositionWindow(), "hooks were reached before");
    EXPECT_DEATH(session.Dispatch(), "hooks were reached before");
}
