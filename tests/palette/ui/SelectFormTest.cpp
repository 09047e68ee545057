#include "palette/ui/SelectForm.h"
#include "PartsFixture.h"
#include "common/Category.h"
#include "frame/state/LayerOrder.h"
#include "frame/ui/MainForm.h"
#include "frame/ui/PelmoraSession.h"
#include "palette/ui/OpenPartsPalette.h"
#include "platform/ui/ScriptedDialogService.h"
#include "support/ArrangedModel.h"
#include "support/FakeHooks.h"
#include "support/MainWindowItems.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The main window and the palette it opens from its category buttons, on a program folder with
// the fixture parts database.
class SelectFormTest : public ::testing::Test {
protected:
    frame::PelmoraSession session;
    FakeHooks hooks{session};

    void SetUp() override {
        ASSERT_EQ(WritePartsDatabase(PartsPath(), StandardParts()), QString());
        Arrange(session).Document.AppPath = folder.path();
        Arrange(session).Documents.EditFormLoaded = true;
        hooks.on[QStringLiteral("ShowPartsPalette")] = [this] { palette::ShowPartsPalette(session); };
        dialogs = new platform::ScriptedDialogService;
        previous = platform::SetDialogService(std::unique_ptr<platform::DialogService>(dialogs));
        main = std::make_unique<frame::MainForm>(session);
    }
    void TearDown() override {
        main.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::SetDialogService(std::move(previous));
    }

    QString PartsPath() const { return folder.filePath(QStringLiteral("Zuruda.mdb")); }

    // The palette opened on `category` once its first load is done.
    palette::SelectForm* OpenPalette(int category) {
        palette::OpenPartsPalette(session, category);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(QTest::qWaitFor([this] { return session.Palette().SelectFormOpen; })) << "the first load";
        return main->findChild<palette::SelectForm*>();
    }

    // What a composition of the session's portrait afresh shows.
    platform::Picture ComposedAfresh() {
        frame::SessionModel fresh;
        Arrange(fresh).Document.AppPath = folder.path();
        Arrange(fresh).Portrait = session.Portrait();
        fresh.Composition().Open(folder.path());
        platform::Picture canvas;
        QObject::connect(&fresh.Composition(), &frame::Composer::composed,
                         [&canvas](const platform::Picture& composed) { canvas = composed; });
        EXPECT_TRUE(fresh.Composition().LoadParts());
        EXPECT_TRUE(fresh.Composition().Compose());
        return canvas;
    }

    // The mouth button of the main window's category toolbar.
    void PressMouth() {
        main->Toolbar1_ButtonClick(ToolbarButton(*main, "kuchi"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The palettes alive, and of those the ones shown.
    std::pair<int, int> Palettes() const {
        const QList<palette::SelectForm*> alive = main->findChildren<palette::SelectForm*>();
        const auto shown =
            std::count_if(alive.begin(), alive.end(), [](QWidget* w) { return w->isVisible(); });
        return {static_cast<int>(alive.size()), static_cast<int>(shown)};
    }

    QTemporaryDir folder;
    platform::ScriptedDialogService* dialogs = nullptr;
    std::unique_ptr<platform::DialogService> previous;
    std::unique_ptr<frame::MainForm> main;
};

} // namespace

// A palette whose database cannot be opened (moved aside) says so and is not left behind empty;
// once the database is back, the next press shows one palette, filled.
TEST_F(SelectFormTest, APaletteThatCannotBeFilledIsNotShown) {
    ASSERT_TRUE(QFile::rename(PartsPath(), PartsPath() + ".aside"));
    PressMouth();
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_TRUE(dialogs->shown()[0].text.startsWith(QStringLiteral("DataControl ")))
        << dialogs->shown()[0].text.toStdString();
    EXPECT_EQ(Palettes(), std::make_pair(0, 0));
    EXPECT_FALSE(session.Palette().SelectFormOpen);
    EXPECT_EQ(main->StatusText(2), QString()) << "no reading is under way";

    ASSERT_TRUE(QFile::rename(PartsPath() + ".aside", PartsPath()));
    PressMouth();
    EXPECT_EQ(Palettes(), std::make_pair(1, 1));
    EXPECT_TRUE(QTest::qWaitFor([this] { return session.Palette().SelectFormOpen; })) << "the first load";
    const palette::SelectForm* shown = main->findChild<palette::SelectForm*>();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->Thumbnail(0)->HasBitmap()) << "the palette shows the mouths";
    EXPECT_EQ(dialogs->shown().size(), 1u);
}

// A colour chosen on the palette is the colour the canvas shows the part in: the part of the
// palette's category is drawn again in it, as a composition of the same portrait afresh draws
// it, and an undo and a redo keep the two alike. The same colour again, or a category without a
// part in the portrait, composes nothing and makes no step.
TEST_F(SelectFormTest, ChosenColourIsTheColourTheCanvasShows) {
    struct Choice {
        const char* what;
        int category;
        void (palette::SelectForm::*click)(int);
        int button;
        int16_t variant;
    };
    const Choice choices[] = {
        {"hair colour", common::kHairstyleCategory, &palette::SelectForm::OP2_Click, 1, 4},
        {"fringe colour", common::kFringeCategory, &palette::SelectForm::OP2_Click, 2, 5},
        {"skin tone", common::kContourCategory, &palette::SelectForm::OP1_Click, 1, 2},
    };
    frame::ResetLayerOrder(Arrange(session).Portrait);
    Arrange(session).Document.NewLayout = true;
    for (const int c : common::kFaceCategories) {
        Arrange(session).Portrait.Parts_Big[c].FileNo = 1601;
    }
    Arrange(session).Portrait.Parts_Big[common::kNoseCategory].FileNo = 0;
    session.Composition().Open(folder.path());
    ASSERT_TRUE(session.Composition().LoadParts());
    ASSERT_TRUE(session.Composition().Compose());
    platform::Picture shown;
    int composed = 0;
    QObject::connect(&session.Composition(), &frame::Composer::composed,
                     [&](const platform::Picture& canvas) {
                         shown = canvas;
                         ++composed;
                     });

    for (const auto& [what, category, click, button, variant] : choices) {
        palette::SelectForm* form = OpenPalette(category);
        ASSERT_NE(form, nullptr) << what;
        const int steps = session.History().UndoCount;
        (form->*click)(button);
        EXPECT_EQ(session.Portrait().Parts_Big[category].Extra, variant) << what;
        EXPECT_EQ(session.History().UndoCount, steps + 1) << what << ": a step of its own";
        const platform::Picture chosen = shown;
        EXPECT_TRUE(chosen.pixels() == ComposedAfresh().pixels()) << what;
        ASSERT_TRUE(session.Undo()) << what;
        EXPECT_TRUE(shown.pixels() == ComposedAfresh().pixels()) << what;
        ASSERT_TRUE(session.Redo()) << what;
        EXPECT_TRUE(shown.pixels() == chosen.pixels()) << what;

        composed = 0;
        (form->*click)(button);
        EXPECT_EQ(composed, 0) << what << ": the same colour again";
    }

    palette::SelectForm* form = OpenPalette(common::kNoseCategory);
    ASSERT_NE(form, nullptr);
    const int steps = session.History().UndoCount;
    composed = 0;
    form->OP1_Click(2);
    EXPECT_EQ(session.Portrait().Parts_Big[common::kNoseCategory].Extra, 1) << "kept for the file";
    EXPECT_EQ(composed, 0) << "no nose in the portrait";
    EXPECT_EQ(session.History().UndoCount, steps);
}
