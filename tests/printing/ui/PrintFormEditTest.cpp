/*
 * Drives the layout editor through its button handlers and compares the layouts file before and
 * after. The editor has two modes: browsing, where a list entry can be chosen, and editing,
 * entered by adding or changing and left by registering or cancelling. Registering checks the
 * boxes, then the name, and rewrites the file only when everything passes. Tests write the file
 * before Open, because the editor reads it while loading, and script the answers to its questions
 * before the click that asks them.
 */
#include "printing/ui/PrintFormEdit.h"
#include "PrintingFixture.h"
#include "support/FileBytes.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace printing {
namespace {

class PrintFormEditTest : public PrintingFixture {
protected:
    void Open() {
        editor = std::make_unique<PrintFormEdit>(session, nullptr);
        editor->Form_Load();
    }
    // The texts follow the order in which the editor checks its boxes: two margins, width and
    // height, two gaps, rows and columns. Index 0 is therefore Blank[0] and index 6 is block[0].
    void Type(const QString& name, const LayoutTexts& texts) {
        editor->FrmName->setText(name);
        const auto boxes = editor->Boxes.InCheckOrder();
        for (int i = 0; i < kLayoutBoxCount; ++i) {
            boxes[i]->setText(texts[i]);
        }
    }
    // isHidden() instead of isVisible(): most tests never show the window, and then isVisible() is
    // false for every child. isHidden() still tells which buttons were hidden on purpose.
    bool InBrowseMode() const {
        return editor->AddBt->isEnabled() && editor->List1->isEnabled() && !editor->Settings->isEnabled() &&
               editor->RegBt->isHidden() && editor->CanBt->isHidden();
    }
    // The exact opposite of browse mode on the same five controls, so a half-finished switch
    // satisfies neither function.
    bool InEditMode() const {
        return !editor->AddBt->isEnabled() && !editor->List1->isEnabled() && editor->Settings->isEnabled() &&
               !editor->RegBt->isHidden() && !editor->CanBt->isHidden();
    }
    bool BoxesEmpty() const {
        const LayoutTexts texts = editor->Boxes.Texts();
        return editor->FrmName->text().isEmpty() &&
               std::all_of(texts.begin(), texts.end(), [](const QString& t) { return t.isEmpty(); });
    }

    std::unique_ptr<PrintFormEdit> editor;
};

TEST_F(PrintFormEditTest, OpensInBrowseModeWithoutSelection) {
    WriteLayouts({Layout("A"), Layout(""), Layout("C")});
    Open();
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("印刷用紙設定"));
    ASSERT_EQ(editor->List1->count(), 3);
    EXPECT_EQ(editor->List1->item(1)->text(), QString()); // an unnamed layout is an empty entry
    EXPECT_TRUE(editor->List1->selectedItems().isEmpty());
    EXPECT_TRUE(InBrowseMode());
    EXPECT_TRUE(BoxesEmpty());

    editor->List1_Click(7); // past the end: the last entry
    EXPECT_EQ(editor->List1->currentRow(), 2);
    EXPECT_EQ(editor->FrmName->text(), QStringLiteral("C"));
    EXPECT_EQ(editor->Boxes.Texts(), (LayoutTexts{"10", "5", "0", "0", "3", "3", "2", "2"}));
}

// Shown, the list takes the focus; that alone chooses no layout, and Delete then does nothing.
TEST_F(PrintFormEditTest, TheFocusInTheListChoosesNoLayout) {
    WriteLayouts({Layout("A"), Layout("B")});
    Open();
    // Shown, because the click at the end needs a laid-out list to find the second entry's place.
    editor->show();
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    // Sent straight to the list, so the test does not depend on the window system giving this
    // window the focus.
    QCoreApplication::sendEvent(editor->List1, &focusIn);
    EXPECT_TRUE(editor->List1->selectedItems().isEmpty());
    EXPECT_TRUE(BoxesEmpty());
    // Without a chosen entry both buttons return quietly: no question, no change of mode and no
    // layout lost.
    editor->DelBt_Click();
    editor->ChgBt_Click();
    EXPECT_TRUE(dialogs->shown().empty());
    EXPECT_TRUE(InBrowseMode());
    EXPECT_EQ(ReadLayouts().size(), 2u);

    // A click by the user does choose.
    QTest::mouseClick(editor->List1->viewport(), Qt::LeftButton, {},
                      editor->List1->visualItemRect(editor->List1->item(1)).center());
    EXPECT_EQ(editor->FrmName->text(), QStringLiteral("B"));
}

TEST_F(PrintFormEditTest, AddRegistersANewLayoutAtTheEnd) {
    WriteLayouts({Layout("A")});
    Open();
    editor->AddBt_Click();
    EXPECT_TRUE(InEditMode());
    // Slots count from 1 while list rows count from 0, so the new layout after one existing entry
    // gets slot 2.
    EXPECT_EQ(editor->EditSlot, 2);
    editor->grab().save(QStringLiteral(PRINTING_ARTEFACT_DIR "/layout-editor.png"));
    // " 5" and "5." count as numbers and are kept as text, so they come back from the file with
    // the blank and the point.
    Type(QStringLiteral("はがき \"大\""), {" 5", "5.", "100", "148", "0", "0", "1", "1"});
    editor->RegBt_Click();

    EXPECT_TRUE(Messages().isEmpty());
    const std::vector<PrintLayout> stored = ReadLayouts();
    ASSERT_EQ(stored.size(), 2u);
    // Values as typed; a double quote of the name cannot be stored as it is.
    EXPECT_EQ(stored[1],
              (PrintLayout{QStringLiteral("はがき ＂大＂"), " 5", "5.", "100", "148", "0", "0", "1", "1"}));
    EXPECT_EQ(editor->List1->count(), 2);
    EXPECT_TRUE(editor->List1->selectedItems().isEmpty());
    EXPECT_TRUE(InBrowseMode());
    EXPECT_TRUE(BoxesEmpty());
}

// A file written by hand (unquoted words, a layout over two lines, LF line ends, blank lines)
// loses none of its layouts when the editor saves.
TEST_F(PrintFormEditTest, ASaveKeepsEveryLayoutTheFileHeld) {
    // A layout is nine fields, wherever the lines end: "Split" has two on its first line and seven
    // on the next. The blanks around B and its numbers are dropped, which makes it equal to
    // Layout("B").
    testing_support::WriteFileBytes(LayoutsPath(), "Unq,10,5,0,0,3,3,2,2\n\n\"Split\",\"10\"\n"
                                                   "\"5\",\"0\",\"0\",\"3\",\"3\",\"2\",\"2\"\n"
                                                   " B , 10, 5,0,0,3,3,2,2\n");
    Open();
    EXPECT_TRUE(Messages().isEmpty());
    editor->AddBt_Click();
    Type(QStringLiteral("New"), {"10", "5", "0", "0", "3", "3", "2", "2"});
    editor->RegBt_Click();
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(ReadLayouts(),
              (std::vector<PrintLayout>{Layout("Unq"), Layout("Split"), Layout("B"), Layout("New")}));
}

// What the editor could not read is kept: no registration or deletion rewrites such a file; the
// user is told, and the typed layout stays in the boxes.
TEST_F(PrintFormEditTest, AFileNotReadWholeIsKeptAsItIs) {
    const QByteArray bytes = LayoutLine(Layout("A")).toUtf8() + "\r\n\"B\",\"1\"\r\n";
    testing_support::WriteFileBytes(LayoutsPath(), bytes);
    // Messages pile up over the whole test, so this counts the refusals so far: 1 after
    // registering, still 1 after the answer No, 2 after a confirmed deletion.
    const auto refusals = [this] {
        return Messages()
            .filter(QStringLiteral("印刷用紙設定ファイルに書き込めません。\n読めなかった所"))
            .size();
    };
    Open();
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].contains(QStringLiteral("2 行目からの用紙設定は項目が 2 個で終わっています")));
    ASSERT_EQ(editor->List1->count(), 1);

    editor->AddBt_Click();
    Type(QStringLiteral("New"), {"10", "5", "0", "0", "3", "3", "2", "2"});
    editor->RegBt_Click();
    EXPECT_EQ(refusals(), 1);
    EXPECT_EQ(testing_support::ReadFileBytes(LayoutsPath()), bytes);
    EXPECT_TRUE(InEditMode());
    EXPECT_EQ(editor->FrmName->text(), QStringLiteral("New"));

    editor->CanBt_Click();
    editor->List1_Click(0);
    editor->DelBt_Click(); // No: nothing to save, nothing said
    EXPECT_EQ(refusals(), 1);
    // Answering No also clears the selection, so the entry must be chosen again before the next
    // deletion.
    editor->List1_Click(0);
    dialogs->Queue(platform::MsgAnswer::Yes);
    editor->DelBt_Click();
    EXPECT_EQ(refusals(), 2);
    EXPECT_EQ(testing_support::ReadFileBytes(LayoutsPath()), bytes);
    EXPECT_EQ(editor->List1->count(), 1);
}

TEST_F(PrintFormEditTest, RegisteringChecksTheBoxesBeforeTheName) {
    WriteLayouts({});
    Open();
    editor->AddBt_Click();
    // Three faults at once: the first margin and the row count are empty and so is the name.
    // Mending them one at a time shows the order of the checks, since each attempt reports only
    // the first fault left.
    Type(QString(), {"", "5", "0", "0", "3", "3", "", "2"});
    editor->RegBt_Click();
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("値が不正です。正しい値(0～999)を設定して下さい。")});
    EXPECT_EQ(dialogs->shown().back().title, QStringLiteral("入力値エラー"));
    EXPECT_EQ(dialogs->shown().back().icon, platform::MsgIcon::Exclamation);
    // Asked of the editor and not of the application: a window that is not shown still remembers
    // which child was given the focus.
    EXPECT_EQ(editor->focusWidget(), editor->Boxes.Blank[0]);

    editor->Boxes.Blank[0]->setText("10");
    // A margin may be 0 but a count may not: rows and columns go from 1 to 9, so this 0 brings the
    // message with the other range.
    editor->Boxes.block[0]->setText("0");
    editor->RegBt_Click();
    EXPECT_EQ(Messages().last(), QStringLiteral("値が不正です。正しい値(1～9)を設定して下さい。"));
    EXPECT_EQ(editor->focusWidget(), editor->Boxes.block[0]);

    editor->Boxes.block[0]->setText("2");
    editor->RegBt_Click();
    EXPECT_EQ(Messages().last(), QStringLiteral("文字を入力して下さい。"));
    EXPECT_EQ(editor->focusWidget(), editor->FrmName);
    EXPECT_TRUE(InEditMode());
    EXPECT_EQ(editor->Boxes.Blank[0]->text(), QStringLiteral("10")); // the user's text stays
    EXPECT_TRUE(ReadLayouts().empty());
}

// The layouts file holds only what Shift-JIS can: a field with any other character is refused
// before anything is written, naming the characters, with the focus in its box; a registration
// without them then goes through.
TEST_F(PrintFormEditTest, AFieldShiftJisCannotHoldIsRefusedBeforeAnythingIsWritten) {
    const LayoutTexts values{"10", "5", "0", "0", "3", "3", "2", "2"};
    LayoutTexts spacedMargin = values;
    // The number check alone would let this value through to the file, so the characters need a
    // check of their own.
    spacedMargin[1] = QStringLiteral("\u00A05"); // passes the number check: blanks around a number are
    const struct {
        const char* name;
        QString layoutName;
        LayoutTexts texts;
        QString characters;
        int box; // in check order; -1 the name
    } cases[] = {
        {"name", QStringLiteral("絵😀€"), values, QStringLiteral("😀€"), -1},
        {"no-break space in a margin", QStringLiteral("絵"), spacedMargin, QStringLiteral("\u00A0"), 1},
    };
    WriteLayouts({Layout("A")});
    const QByteArray before = testing_support::ReadFileBytes(LayoutsPath());
    Open();
    // Each case starts with no messages and ends with a cancel, because the next AddBt_Click needs
    // browse mode. In the name only the two characters without a Shift-JIS code are reported; 絵
    // has one and is left out.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->ClearShown();
        editor->AddBt_Click();
        Type(c.layoutName, c.texts);
        editor->RegBt_Click();
        EXPECT_EQ(Messages(), QStringList{QStringLiteral("使用できない文字(%1)が含まれています。"
                                                         "別の文字を入力して下さい。")
                                              .arg(c.characters)});
        EXPECT_EQ(dialogs->shown().back().title, QStringLiteral("入力値エラー"));
        EXPECT_EQ(dialogs->shown().back().icon, platform::MsgIcon::Exclamation);
        EXPECT_EQ(editor->focusWidget(),
                  c.box < 0 ? static_cast<QWidget*>(editor->FrmName) : editor->Boxes.InCheckOrder()[c.box]);
        EXPECT_TRUE(InEditMode());
        EXPECT_EQ(testing_support::ReadFileBytes(LayoutsPath()), before);
        editor->CanBt_Click();
    }
    dialogs->ClearShown();
    editor->AddBt_Click();
    Type(QStringLiteral("絵"), values);
    editor->RegBt_Click();
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(ReadLayouts(), (std::vector<PrintLayout>{Layout("A"), Layout("絵")}));
    EXPECT_EQ(editor->List1->count(), 2);
    // What an input method types for characters Shift-JIS has is taken, in the forms it reads.
    editor->AddBt_Click();
    // Each of these has a twin that Shift-JIS text reads back as: the wave dash U+301C, for
    // example, returns as U+FF5E. The stored name therefore differs from the typed one without a
    // refusal.
    Type(QStringLiteral("\u301C\u2212\u2014\u2016\u00A2\u00A3\u00AC"), values);
    editor->RegBt_Click();
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join(' ').toStdString();
    EXPECT_EQ(ReadLayouts().back().LayoutName, QStringLiteral("\uFF5E\uFF0D\u2015\u2225\uFFE0\uFFE1\uFFE2"));
}

TEST_F(PrintFormEditTest, ChangeRewritesTheChosenSlotAndCancelKeepsTheFile) {
    WriteLayouts({Layout("A"), Layout("B"), Layout("C")});
    Open();
    editor->ChgBt_Click(); // nothing chosen: nothing happens
    EXPECT_TRUE(InBrowseMode());

    editor->List1_Click(1);
    editor->ChgBt_Click();
    // Row 1 of the list is slot 2, the place that registering will overwrite.
    EXPECT_EQ(editor->EditSlot, 2);
    editor->Boxes.block[1]->setText("3");
    editor->CanBt_Click();
    // The changed column count lived only in the boxes, so cancelling drops it and the file still
    // holds B as before.
    EXPECT_EQ(ReadLayouts()[1], Layout("B"));
    EXPECT_TRUE(InBrowseMode());
    EXPECT_TRUE(BoxesEmpty());

    editor->List1_Click(1);
    editor->ChgBt_Click();
    editor->FrmName->setText("B2");
    editor->Boxes.block[1]->setText("3");
    editor->RegBt_Click();
    // Only the middle layout is replaced, by its new name and 2 rows of 3 columns; its neighbours
    // keep their content and place.
    EXPECT_EQ(ReadLayouts(), (std::vector<PrintLayout>{Layout("A"), Layout("B2", 2, 3), Layout("C")}));
}

// A file may hold an unnamed layout, but registering it again needs a name, even when nothing else
// was changed.
TEST_F(PrintFormEditTest, ChangingAnUnnamedLayoutNeedsAName) {
    WriteLayouts({Layout("")});
    Open();
    editor->List1_Click(0);
    editor->ChgBt_Click();
    editor->RegBt_Click();
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("文字を入力して下さい。")});
}

TEST_F(PrintFormEditTest, DeleteAsksAndMovesTheLaterLayoutsUp) {
    WriteLayouts({Layout("A"), Layout("B"), Layout("C")});
    Open();
    editor->List1_Click(1);
    // With no answer queued the dialog service answers No, so the question is asked and the file
    // stays as it is.
    editor->DelBt_Click(); // unscripted: No
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("Bを削除してよろしいですか？")});
    EXPECT_EQ(dialogs->shown().back().buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(dialogs->shown().back().icon, platform::MsgIcon::None);
    EXPECT_EQ(ReadLayouts().size(), 3u);
    EXPECT_TRUE(editor->List1->selectedItems().isEmpty());
    EXPECT_TRUE(BoxesEmpty());

    // The No before this emptied the boxes and the selection; deleting without choosing again
    // would do nothing.
    editor->List1_Click(1);
    dialogs->Queue(platform::MsgAnswer::Yes);
    editor->DelBt_Click();
    EXPECT_EQ(ReadLayouts(), (std::vector<PrintLayout>{Layout("A"), Layout("C")}));
    EXPECT_EQ(editor->List1->count(), 2);
}

TEST_F(PrintFormEditTest, DeletingTheOnlyLayoutLeavesAnEmptyFile) {
    WriteLayouts({Layout("A")});
    Open();
    editor->List1_Click(0);
    dialogs->Queue(platform::MsgAnswer::Yes);
    editor->DelBt_Click();
    // No line end or other remainder is left behind: the size is 0.
    EXPECT_EQ(QFileInfo(LayoutsPath()).size(), 0);
    EXPECT_EQ(editor->List1->count(), 0);
}

TEST_F(PrintFormEditTest, FiftyLayoutsAreTheMost) {
    std::vector<PrintLayout> layouts;
    // The names run from 1 to the limit, which fills the file to exactly the number allowed.
    for (int i = 1; i <= kMaxPrintLayouts; ++i) {
        layouts.push_back(Layout(QString::number(i)));
    }
    WriteLayouts(layouts);
    Open();
    editor->AddBt_Click();
    // The limit is checked when adding starts, before any typing, so the editor stays in browse
    // mode.
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("最大登録数を超えています")});
    EXPECT_EQ(dialogs->shown().back().title, QStringLiteral("Pelmora"));
    EXPECT_TRUE(InBrowseMode());

    // Row 49 is the last of the 50. Once it is gone there is room again, and the new layout gets
    // slot 50, the highest one.
    editor->List1_Click(49);
    dialogs->Queue(platform::MsgAnswer::Yes);
    editor->DelBt_Click();
    EXPECT_EQ(ReadLayouts().size(), 49u);
    editor->AddBt_Click();
    EXPECT_TRUE(InEditMode());
    EXPECT_EQ(editor->EditSlot, 50);
}

} // namespace
} // namespace printing
