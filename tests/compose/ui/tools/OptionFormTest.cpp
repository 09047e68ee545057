/*
 * Drives the options dialog without a user and compares three things: its controls, the session's
 * settings and the lines of zuruda.ini in a temporary folder. A test puts settings into the
 * session, opens the dialog, changes controls and clicks OK or Cancel by calling the handler. OK
 * must carry a change into both the session and the file, and ReadOptions must give the same
 * values back. One test skips the dialog and calls StoreOptions directly.
 */
#include "compose/ui/OptionForm.h"
#include "ToolWindowFixture.h"
#include "common/Category.h"
#include "frame/document/OptionsFile.h"
#include "frame/document/Settings.h"
#include "platform/system/TextFile.h"
#include "platform/ui/ScriptedDialogService.h"
#include "support/ArrangedModel.h"
#include "support/FileSizeLimit.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>

using compose::OptionForm;

class OptionFormTest : public ToolWindowFixture {
protected:
    // Session settings and palette state have to be arranged before this call, because Form_Load
    // is run here and the tests check the controls straight afterwards.
    OptionForm* Open() {
        auto* dialog = new OptionForm(session, main);
        dialog->Form_Load();
        return dialog;
    }
    QString IniPath() const { return folder.filePath(QStringLiteral("zuruda.ini")); }
    QStringList IniLines() const {
        const platform::Result<QStringList> lines = platform::ReadShiftJisLines(IniPath());
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value; a failed read is reported and yields an empty list.
        EXPECT_TRUE(lines.ok()) << lines.Error().toStdString();
        return lines.ValueOr({});
    }
};

TEST_F(OptionFormTest, CancelOrNoChangeWritesNothing) {
    // No ini file exists yet, so these are the defaults; the checks below rely on them, for
    // example on the rinkakuCK box starting out ticked.
    Arrange(session).Settings = frame::ReadOptions(folder.path());
    OptionForm* dialog = Open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("ｵﾌﾟｼｮﾝ"));
    EXPECT_FALSE(dialog->OKBTN->isEnabled());
    EXPECT_TRUE(dialog->Option2->isChecked());
    EXPECT_TRUE(dialog->CategoryBox("rinkakuCK")->isChecked());
    EXPECT_TRUE(dialog->CategoryBox("userCK")->isEnabled());
    dialog->CancelBTN_Click();
    EXPECT_FALSE(QFile::exists(IniPath()));
    Open()->OKBTN_Click(); // OK without a change only closes
    EXPECT_FALSE(QFile::exists(IniPath()));
}

TEST_F(OptionFormTest, OkWritesEveryKeyInOrderAndStartUpReadsItBack) {
    // A reference into the session, so the checks after OK see what the dialog stored there.
    frame::Options& options = Arrange(session).Settings;
    options.StashCount = 7;
    options.DefaultFaceOption = 0;
    options.OverlayPartFlags[1] = -1; // a boxless category on, as a hand-edited file may say
    OptionForm* dialog = Open();
    // One box stands for both eyes: ticking meCK turns on categories 11 and 12 together.
    dialog->CategoryBox("meCK")->setChecked(true);
    dialog->CategoryBox("hanaCK")->setChecked(true);
    dialog->Option1->setChecked(true);
    dialog->DfltfaceCK->setChecked(true);
    EXPECT_TRUE(dialog->OKBTN->isEnabled());
    dialog->OKBTN_Click();

    const QStringList keys = frame::OptionSelectKeys();
    // Categories 11 and 12 (eyes) and 14 (nose) are on.
    QStringList expected{"[Option Select]"};
    // Categories count from 1 and keys from 0, so category c is written under keys.at(c - 1). The
    // position decides, not the word: category 11 goes under "hidarime" and category 12 under
    // "hana".
    for (int c = 1; c <= common::kCategoryCount; ++c) {
        expected << keys.at(c - 1) + "=" +
                        (c == common::kRightEyeCategory || c == common::kLeftEyeCategory ||
                                 c == common::kNoseCategory
                             ? "1"
                             : "0");
    }
    expected << "[Option Temp]"
             << "TempCnt=7"
             << "[Option Face]"
             << "Disp=1"
             << "[Option Mode]"
             << "DispMode=1";
    EXPECT_EQ(IniLines(), expected);
    EXPECT_EQ(keys.at(10), "hidarime");
    EXPECT_EQ(keys.at(11), "hana");
    // OK rebuilds the flags from the boxes, so the -1 set above for a category without a box is
    // cleared. A ticked category is held as -1 in memory but written as 1 in the file.
    EXPECT_EQ(options.OverlayPartFlags[1], 0);
    EXPECT_EQ(options.OverlayPartFlags[12], -1);
    EXPECT_EQ(options.OverlayMode, 1);
    EXPECT_EQ(options.DefaultFaceOption, 1);

    const frame::Options reread = frame::ReadOptions(folder.path());
    EXPECT_EQ(reread.OverlayPartFlags, options.OverlayPartFlags);
    EXPECT_EQ(reread.StashCount, 7);
    EXPECT_EQ(reread.DefaultFaceOption, 1);
    EXPECT_EQ(reread.OverlayMode, 1);
}

TEST_F(OptionFormTest, BoxTickedTwiceStillEnablesOkAndRewritesTheSameValues) {
    Arrange(session).Settings = frame::ReadOptions(folder.path());
    // Has to be a copy: OK writes into the session's own settings, and a reference would compare
    // them with themselves.
    const frame::Options before = session.Settings();
    OptionForm* dialog = Open();
    QCheckBox* brows = dialog->CategoryBox("mayugeCK");
    // The box starts ticked, so both calls are real changes. OK is enabled by the fact of a
    // change, not by a difference from the starting state.
    brows->setChecked(false);
    brows->setChecked(true);
    EXPECT_TRUE(dialog->OKBTN->isEnabled());
    dialog->OKBTN_Click();
    const QStringList lines = IniLines();
    EXPECT_EQ(lines.size(), 29);
    EXPECT_EQ(lines.at(9), "lmayuge=1");
    EXPECT_EQ(lines.at(10), "migime=1");
    EXPECT_EQ(lines.at(1), "haikei=0");
    const frame::Options& after = session.Settings();
    EXPECT_EQ(after.OverlayPartFlags, before.OverlayPartFlags);
    EXPECT_EQ(after.StashCount, 3);
    EXPECT_EQ(frame::ReadOptions(folder.path()).OverlayPartFlags, before.OverlayPartFlags);
}

TEST_F(OptionFormTest, OpenPaletteLocksTheCategoryChoices) {
    Arrange(session).Palette.SelectFormOpen = true;
    OptionForm* dialog = Open();
    EXPECT_FALSE(dialog->CategoryBox("userCK")->isEnabled());
    EXPECT_FALSE(dialog->CategoryBox("rinkakuCK")->isEnabled());
    EXPECT_FALSE(dialog->Option1->isEnabled());
    EXPECT_FALSE(dialog->Option2->isEnabled());
    EXPECT_TRUE(dialog->DfltfaceCK->isEnabled());
    dialog->DfltfaceCK->setChecked(true);
    EXPECT_TRUE(dialog->OKBTN->isEnabled());
}

TEST_F(OptionFormTest, ExistingFileKeepsItsOtherContentAndOrder) {
    ASSERT_TRUE(
        platform::WriteShiftJisLines(IniPath(), {"[Other]", "x=1", "[Option Mode]", "DispMode=0"}).ok());
    frame::OptionChoices choices;
    // The number is read past the leading space and up to the first character that is not a digit,
    // giving 12.
    choices.stashText = QStringLiteral(" 12abc");
    choices.overlay = true;
    frame::Options options;
    static_cast<void>(frame::StoreOptions(options, choices, folder.path()));
    const QStringList lines = IniLines();
    // DispMode changes from 0 to 1 where it already stood, while sections the file lacked are
    // added after the existing lines.
    EXPECT_EQ(lines.mid(0, 4), (QStringList{"[Other]", "x=1", "[Option Mode]", "DispMode=1"}));
    EXPECT_EQ(lines.at(4), "[Option Select]");
    EXPECT_TRUE(lines.contains("TempCnt=12"));
    EXPECT_EQ(options.StashCount, 12);
}

TEST_F(OptionFormTest, FullDiskKeepsTheSettingsFileAndTellsTheUser) {
    ASSERT_TRUE(platform::WriteShiftJisLines(IniPath(), {"[Option Mode]", "DispMode=0"}).ok());
    auto* dialogs = new platform::ScriptedDialogService;
    auto previous = platform::SetDialogService(std::unique_ptr<platform::DialogService>(dialogs));
    OptionForm* dialog = Open();
    dialog->Option1->setChecked(true);
    {
        // The first header alone has 13 characters, so the new content cannot fit within 8. The
        // limit ends with this block, before the file is read back.
        testing_support::FileSizeLimit full(8);
        dialog->OKBTN_Click();
    }
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].title, QStringLiteral("ﾌｧｲﾙ保存 ｴﾗｰ"));
    EXPECT_TRUE(dialogs->shown()[0].text.contains(IniPath()));
    // The old content must survive whole, so a failed save may not leave the file cut short.
    EXPECT_EQ(IniLines(), (QStringList{"[Option Mode]", "DispMode=0"}));
    platform::SetDialogService(std::move(previous));
}
