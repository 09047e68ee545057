#include "palette/ui/SelectForm.h"
#include "PartsFixture.h"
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
