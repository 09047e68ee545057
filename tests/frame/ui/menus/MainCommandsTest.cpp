/*
 * Drives the main window's menu and toolbar handlers directly and checks what they leave in the
 * session and which windows they ask for. Tests seed state through Arrange(session), call a
 * handler on the form and read the result back through the session's accessors. FakeHooks counts
 * requests to open other windows, CountedCompositions counts redraws, and a scripted service
 * answers for real dialogs. That service is global, so the fixture installs it before each test
 * and puts the old one back afterwards.
 */
#include "common/Category.h"
#include "frame/ui/MainForm.h"
#include "frame/ui/PelmoraSession.h"
#include "frame/ui/SaveDocument.h"
#include "platform/ui/ScriptedDialogService.h"
#include "support/ArrangedModel.h"
#include "support/CountedCompositions.h"
#include "support/FakeHooks.h"
#include "support/MainWindowItems.h"

#include <QAction>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QToolBar>
#include <functional>
#include <gtest/gtest.h>

using namespace frame;

namespace {

class MainCommandsTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the session comes first: the hooks, the form and
    // the composition counter are built on it.
    frame::PelmoraSession session;
    FakeHooks hooks{session};
    void SetUp() override {
        dialogs = new platform::ScriptedDialogService;
        // Ownership passes to the platform here; the raw pointer is good for inspection only until
        // TearDown swaps the old service back in.
        previous = platform::SetDialogService(std::unique_ptr<platform::DialogService>(dialogs));
        QObject::connect(&form, &MainForm::placeChanged, [this] { ++placements; });
    }
    void TearDown() override {
        platform::SetDialogService(std::move(previous));
        // No event loop runs between tests, so objects waiting on deleteLater are deleted by hand
        // while the form and session still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QStringList Checked(const QString& prefix, int count) {
        // Listing the checked indices lets one comparison prove both that the right item is
        // checked and that its siblings are not. With count 4 it looks at prefix0 to prefix3.
        QStringList checked;
        for (int i = 0; i < count; ++i) {
            if (MenuItem(form, prefix + QString::number(i))->isChecked()) {
                checked << QString::number(i);
            }
        }
        return checked;
    }

    MainForm form{session};
    QTemporaryDir folder;
    CountedCompositions compositions{session, folder.path()};
    int placements = 0;
    platform::ScriptedDialogService* dialogs = nullptr;
    std::unique_ptr<platform::DialogService> previous;
};

TEST_F(MainCommandsTest, DisplayPositionSetsTheFigureStepsAndRedraws) {
    struct Case {
        int index;
        int16_t stepX;
    };
    // Index 0 comes last: a new window already has it checked, so only after 2 does the click have
    // to bring the step back from 14 to 0.
    for (const Case c : {Case{1, 7}, Case{2, 14}, Case{0, 0}}) {
        Arrange(session).Portrait.FigureStepY = 3;
        Arrange(session).Portrait.Parts_Big[common::kBackgroundCategory].FileNo =
            1601; // a background; no speech balloon
        form.menuVPmode_Click(c.index);
        EXPECT_EQ(session.Portrait().FigureStepX, c.stepX);
        EXPECT_EQ(session.Portrait().FigureStepY, 0);
        EXPECT_EQ(session.Portrait().FigurePosMode, c.index);
        EXPECT_EQ(session.Portrait().Parts_Big[common::kBackgroundCategory].Extra, c.index);
        EXPECT_EQ(session.Portrait().Parts_Big[common::kBalloonCategory].Extra, 0);
        EXPECT_EQ(Checked("menuVPmode", 4), QStringList{QString::number(c.index)});
    }
    EXPECT_EQ(compositions.Count(), 3);
}

TEST_F(MainCommandsTest, OtherPositionOpensTheFigureWindowKeepingTheSteps) {
    Arrange(session).Portrait.FigureStepX = 5;
    Arrange(session).Portrait.FigureStepY = -2;
    // Index 3 sets no step itself: 5 and -2 survive, nothing is redrawn, and only the figure
    // window is asked for.
    form.menuVPmode_Click(3);
    EXPECT_EQ(hooks.Count("ShowFigurePosition"), 1);
    EXPECT_EQ(compositions.Count(), 0);
    EXPECT_EQ(session.Portrait().FigureStepX, 5);
    EXPECT_EQ(session.Portrait().FigureStepY, -2);
    EXPECT_EQ(Checked("menuVPmode", 4), QStringList{"3"});
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(MenuItem(form, QStringLiteral("menuVPmode%1").arg(i))->isEnabled());
    }
}

TEST_F(MainCommandsTest, ToolbarVisibility) {
    // A click toggles its toolbar: 0 and 1 start checked and go off, while 2 starts unchecked and
    // comes on.
    form.menuVOtoolber_Click(0);
    form.menuVOtoolber_Click(1);
    QList<int> visible;
    for (int i = 1; i <= 23; ++i) {
        // Buttons are counted from 1 but actions() from 0. Buttons 9 to 22 go away with toolbars 0
        // and 1.
        if (Toolbar(form, "Toolbar1")->actions().at(i - 1)->isVisible()) {
            visible << i;
        }
    }
    EXPECT_EQ(visible, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 23}));
    form.menuVOtoolber_Click(2);
    EXPECT_FALSE(Toolbar(form, "Toolbar2")->isHidden());
    EXPECT_EQ(session.Windows().ToolbarVisible, (std::array<bool, 3>{false, false, true}));
    EXPECT_EQ(Checked("menuVOtoolber", 3), QStringList{"2"});
    EXPECT_EQ(placements, 3) << "the composition window follows the toolbars";
    form.menuVOtoolber_Click(0);
    EXPECT_TRUE(Toolbar(form, "Toolbar1")->actions().at(8)->isVisible());
    EXPECT_TRUE(session.Windows().ToolbarVisible[0]);
}

TEST_F(MainCommandsTest, CategoryButtonsSetThePaletteInputs) {
    form.Toolbar1_ButtonClick(ToolbarButton(form, "me"));
    EXPECT_EQ(session.Palette().CategoryCode, 0) << "nothing without a composition window";

    Arrange(session).Documents.EditFormLoaded = true;
    struct Case {
        const char* key;
        int16_t category, rows;
        const char* database;
    };
    for (const Case c : {Case{"me", 11, 3, "zuruda.mdb"}, Case{"kamigata", 3, 2, "zuruda.mdb"},
                         Case{"user", 2, 1, "photo.mdb"}, Case{"option", 17, 3, "zuruda.mdb"}}) {
        // Set to 1 each round so that the handler's reset to 0 can be seen.
        Arrange(session).Palette.PaletteAtEnd = 1;
        form.Toolbar1_ButtonClick(ToolbarButton(form, c.key));
        EXPECT_EQ(session.Palette().CategoryCode, c.category) << c.key;
        EXPECT_EQ(session.Palette().RecsPerPart, c.rows) << c.key;
        EXPECT_EQ(session.Palette().PartsDatabaseName, QString::fromLatin1(c.database));
        EXPECT_EQ(session.Palette().PaletteAtEnd, 0);
        EXPECT_EQ(form.StatusText(2), QStringLiteral("ﾃﾞｰﾀﾍﾞｰｽ読み込み中です。"));
    }
    EXPECT_EQ(hooks.Count("ShowPartsPalette"), 4);

    form.Toolbar1_ButtonClick(ToolbarButton(form, "user"));
    EXPECT_FALSE(MenuItem(form, "menuEUser")->isEnabled())
        << "no registration while the palette shows user images";
    // Text stamps have their own window: the palette count stays at 5, four cases plus the
    // repeated user click, and the category stays at 2.
    form.Toolbar1_ButtonClick(ToolbarButton(form, "moji"));
    EXPECT_EQ(hooks.Count("ShowPartsPalette"), 5);
    EXPECT_EQ(hooks.Count("ShowTextStamps"), 1);
    EXPECT_EQ(session.Palette().CategoryCode, 2) << "the text window leaves the palette inputs";

    // This toggle hides the button, yet the handler is called directly below, so it has to check
    // visibility itself.
    form.menuVOtoolber_Click(0);
    form.Toolbar1_ButtonClick(ToolbarButton(form, "hige"));
    EXPECT_EQ(session.Palette().CategoryCode, 2) << "a hidden button does nothing";
}

TEST_F(MainCommandsTest, PrintSourceFollowsTheActiveWindow) {
    // Only the object name tells these two plain widgets apart: EditForm gives source 1, Viewer
    // gives 2.
    QWidget composition, image;
    composition.setObjectName("EditForm");
    image.setObjectName("Viewer");
    session.SetActiveDocumentWindow(&composition);
    form.Toolbar2_ButtonClick(ToolbarButton(form, "PrintImage"));
    EXPECT_EQ(session.Documents().PrintSource, 1);
    session.SetActiveDocumentWindow(&image);
    form.menuFPrint_Click();
    EXPECT_EQ(session.Documents().PrintSource, 2);
    EXPECT_EQ(hooks.Count("ShowPrintWindow"), 2);
}

// File > Save and the file toolbar's save button save the document of the active document
// window: the composition window's portrait under its name (a failure reported, Save As while
// untitled), an image window's picture under its caption, and nothing without such a window.
TEST_F(MainCommandsTest, SaveActsOnTheActiveDocumentWindow) {
    QStringList saved;
    // Records the path, then runs the real save, so both the request and the files on disk can be
    // checked.
    hooks.saveDocument = [&](const QString& path) {
        saved << path;
        return SaveDocument(session, path, session.ActiveDocumentWindow());
    };
    // The first entry calls the menu handler; the second triggers the toolbar action, which also
    // tests that the action is connected.
    const std::function<void()> saves[] = {
        [this] { form.menuFOverwrite_Click(); },
        [this] { ToolbarButton(form, "SaveImage")->trigger(); },
    };
    for (const auto& save : saves) {
        saved.clear();
        dialogs->ClearShown();
        QTemporaryDir dir;
        const QString portrait = dir.filePath("face.kzt");
        // In the second round this also requires the session to have let go of the composition
        // window destroyed at the end of the first.
        save();
        EXPECT_TRUE(saved.isEmpty()) << "no document window";

        QWidget composition, image;
        composition.setObjectName(kEditFormName);
        image.setObjectName("Viewer");
        image.setWindowTitle(dir.filePath("a.bmp"));
        Arrange(session).Document.PortraitFileName = portrait;
        session.SetActiveDocumentWindow(&image);
        save();
        EXPECT_EQ(saved, QStringList{dir.filePath("a.bmp")});
        EXPECT_FALSE(QFile::exists(portrait)) << "the portrait's window is not the active one";

        session.SetActiveDocumentWindow(&composition);
        save();
        EXPECT_TRUE(QFile::exists(portrait));
        EXPECT_TRUE(QFile::exists(portrait + ".kzm"));
        EXPECT_TRUE(dialogs->shown().empty());

        // The folder "gone" does not exist, so writing fails and the error dialog must appear. The
        // ASSERT below stops the test before shown()[0] could be read from an empty list.
        Arrange(session).Document.PortraitFileName = dir.filePath("gone/face.kzt");
        save();
        ASSERT_EQ(dialogs->shown().size(), 1u);
        EXPECT_EQ(dialogs->shown()[0].title, QStringLiteral("ﾌｧｲﾙ保存 ｴﾗｰ"));

        Arrange(session).Document.PortraitFileName.clear();
        save();
        EXPECT_EQ(dialogs->shown().back().kind, QStringLiteral("save"))
            << "an untitled portrait is saved under a new name";
        // One hook call for each save with a window: image, portrait, failed portrait and untitled
        // portrait.
        EXPECT_EQ(saved.size(), 4);
    }
}

TEST_F(MainCommandsTest, NewLeavesAnOpenCompositionAlone) {
    // With the composition window marked as loaded, New must neither open another nor touch the
    // file name or the stamps.
    session.CompositionWindowLoaded(false);
    session.SetPortraitFileName(QStringLiteral("/tmp/kept.kzt"));
    Arrange(session).Portrait.Stamps[1].Text = QStringLiteral("x");
    form.Toolbar2_ButtonClick(ToolbarButton(form, "NewImage"));
    EXPECT_EQ(hooks.Count("LoadEditForm"), 0);
    EXPECT_EQ(session.Document().PortraitFileName, QStringLiteral("/tmp/kept.kzt"));
    EXPECT_EQ(session.Portrait().Stamps[1].Text, QStringLiteral("x"));
}

TEST_F(MainCommandsTest, NewStartsAnEmptyUntitledLayout) {
    // The name, position, steps and stamp start with values other than those expected below, so a
    // field that New skipped would show.
    Arrange(session).Document.PortraitFileName = QStringLiteral("/tmp/old.kzt");
    Arrange(session).Portrait.FigurePosMode = 2;
    Arrange(session).Portrait.FigureStepX = 14;
    Arrange(session).Portrait.Parts_Big[common::kBalloonCategory].StepY = 4;
    Arrange(session).Portrait.Stamps[3].Text = QStringLiteral("x");
    Arrange(session).Portrait.Stamps[3].Shown = -1;
    form.Toolbar2_ButtonClick(ToolbarButton(form, "NewImage"));
    EXPECT_EQ(hooks.Count("LoadEditForm"), 1);
    EXPECT_TRUE(session.Document().PortraitFileName.isEmpty());
    EXPECT_TRUE(session.Document().NewLayout);
    EXPECT_EQ(session.Portrait().FigurePosMode, 0);
    EXPECT_EQ(session.Portrait().FigureStepX, 0);
    EXPECT_EQ(session.Portrait().Parts_Big[common::kBalloonCategory].StepY, 0);
    EXPECT_EQ(session.Portrait().Stamps[3], StampRecord{});
    EXPECT_EQ(form.StatusText(2), QStringLiteral("似顔絵を作成中です。"));
}

} // namespace
