/*
 * Works as a two-mode editor over the layout table in the session's Printermodule state. In browse
 * mode a selection fills the entry fields, and the add and change buttons set EditSlot and switch
 * to edit mode. There RegBt_Click checks the entries, writes them into that slot and saves the
 * file, while CanBt_Click drops them. A completed registration, a cancel and an answered deletion
 * each end in Form_Load, which reads the file again. List rows count from 0 and table slots from
 * 1, so row 0 is slot 1.
 */
#include "printing/ui/PrintFormEdit.h"

#include "frame/ui/InputMessages.h"
#include "frame/ui/WindowRegistry.h"
#include "platform/system/Twips.h"
#include "platform/ui/DesignFrame.h"
#include "platform/ui/DialogFrameHints.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/TwipsPlace.h"
#include "printing/ui/Printermodule.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace printing {

namespace {

// The file has no escape for a double quote: one inside a name is stored as the full-width
// quote, as in the stamp files, so the name always reads back as one field.
QString StorableName(QString name) {
    return name.replace(QLatin1Char('"'), QChar(0xFF02));
}

} // namespace

PrintFormEdit::PrintFormEdit(frame::PelmoraSession& session, QWidget* owner)
    : QDialog(owner), session_(session) {
    setObjectName(QStringLiteral("PrintFormEdit"));
    setWindowTitle(QStringLiteral("印刷用紙設定"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    platform::KeepDialogFrame(*this, platform::CloseBox::Shown);
    platform::FixWindowInTwips(this, {45, 330, 6015, 6465});

    List1 = new QListWidget(this);
    List1->setGeometry(platform::TwipsRect(360, 360, 3100, 2400));
    AddBt = platform::PlaceInTwips(new QPushButton(QStringLiteral("追　加"), this), {4080, 360, 1320, 510});
    ChgBt = platform::PlaceInTwips(new QPushButton(QStringLiteral("変　更"), this), {4080, 1080, 1320, 510});
    DelBt = platform::PlaceInTwips(new QPushButton(QStringLiteral("削　除"), this), {4080, 1800, 1320, 510});
    cancelbt =
        platform::PlaceInTwips(new QPushButton(QStringLiteral("キャンセル"), this), {4080, 2400, 1335, 495});

    Settings = platform::NewDesignFrame(QStringLiteral("設定"), this);
    Settings->setGeometry(platform::TwipsRect(225, 3015, 5625, 3225));
    auto* label2 = new QLabel(QStringLiteral("名称"), Settings);
    label2->setGeometry(platform::TwipsRect(525, 315, 400, 255));
    FrmName = new QLineEdit(Settings);
    FrmName->setMaxLength(30);
    FrmName->setGeometry(platform::TwipsRect(930, 255, 3100, 315));
    Boxes.Build(Settings, {420, 705, 2085, 540}, {3165, 705, 2085, 540}, {435, 1590, 2085, 540},
                {3165, 1590, 2085, 540});
    auto* label1 = new QLabel(QStringLiteral("単位はmm"), Settings);
    label1->setGeometry(platform::TwipsRect(4455, 2175, 1845, 420));
    label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    RegBt =
        platform::PlaceInTwips(new QPushButton(QStringLiteral("登　録"), Settings), {735, 2505, 1560, 555});
    CanBt = platform::PlaceInTwips(new QPushButton(QStringLiteral("キャンセル"), Settings),
                                   {3120, 2475, 1650, 600});

    // A choice of the user's, never the current row that the list takes with the focus.
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] {
        // Clearing the selection raises the signal too; the position is then -1 and the fields
        // keep their content.
        if (const int position = SelectedPosition(); position >= 0) {
            List1_Click(position);
        }
    });
    connect(AddBt, &QPushButton::clicked, this, &PrintFormEdit::AddBt_Click);
    connect(ChgBt, &QPushButton::clicked, this, &PrintFormEdit::ChgBt_Click);
    connect(DelBt, &QPushButton::clicked, this, &PrintFormEdit::DelBt_Click);
    connect(RegBt, &QPushButton::clicked, this, &PrintFormEdit::RegBt_Click);
    connect(CanBt, &QPushButton::clicked, this, &PrintFormEdit::CanBt_Click);
    connect(cancelbt, &QPushButton::clicked, this, &PrintFormEdit::cancelbt_Click);
    session_.Registry.Register(this);
}

// Edit mode locks the list and the browse buttons, so neither the selection nor EditSlot can
// change under an entry in progress. Disabling Settings also locks the name and the boxes while
// browsing.
void PrintFormEdit::bt_ctl(int Mode) {
    if (Mode != 0 && Mode != 1) {
        return;
    }
    const bool browse = Mode == 0;
    for (QWidget* control :
         {static_cast<QWidget*>(AddBt), static_cast<QWidget*>(ChgBt), static_cast<QWidget*>(DelBt),
          static_cast<QWidget*>(cancelbt), static_cast<QWidget*>(List1)}) {
        control->setEnabled(browse);
    }
    Settings->setEnabled(!browse);
    RegBt->setVisible(!browse);
    CanBt->setVisible(!browse);
}

void PrintFormEdit::Form_Load() {
    {
        // Keeps the clearing and filling of the list from running List1_Click halfway through the
        // load.
        const QSignalBlocker blocker(List1);
        List1->clear();
        LoadPrintLayouts(this, session_);
        const PrintLayoutTable& table = Printermodule(session_).Layouts;
        for (int slot = 1; slot <= table.PrintLayoutCount; ++slot) {
            List1->addItem(table.PrintLayouts[slot].LayoutName);
        }
        // Leaves no row chosen, so ChgBt_Click and DelBt_Click do nothing until the user picks
        // one.
        List1->setCurrentRow(-1);
    }
    FrmName->clear();
    Boxes.Clear();
    bt_ctl(0);
}

// Asks for the selected row, not the current one, since a list can have a current row with nothing
// selected. Gives -1 when there is no selection.
int PrintFormEdit::SelectedPosition() const {
    const QList<QListWidgetItem*> selected = List1->selectedItems();
    return selected.isEmpty() ? -1 : List1->row(selected.first());
}

void PrintFormEdit::List1_Click(int position) {
    const PrintLayoutTable& table = Printermodule(session_).Layouts;
    if (table.PrintLayoutCount == 0) {
        return;
    }
    // A position outside the table falls back to the last layout: with 3 layouts, 7 becomes 2,
    // which is slot 3.
    if (position < 0 || position >= table.PrintLayoutCount) {
        position = table.PrintLayoutCount - 1;
    }
    {
        // Selecting the row here would otherwise raise itemSelectionChanged and call this method
        // again.
        const QSignalBlocker blocker(List1);
        List1->setCurrentRow(position);
    }
    const PrintLayout& layout = table.PrintLayouts[position + 1];
    FrmName->setText(layout.LayoutName);
    Boxes.Show(layout);
}

void PrintFormEdit::AddBt_Click() {
    // The new layout goes one past the last: with 2 layouts EditSlot is 3. Nothing enters the
    // table until RegBt_Click, so a cancelled addition leaves no trace there.
    EditSlot = static_cast<int16_t>(Printermodule(session_).Layouts.PrintLayoutCount + 1);
    // A full table is refused while still in browse mode. EditSlot is then out of range, but RegBt
    // stays hidden and the next add or change sets the slot anew.
    if (EditSlot > kMaxPrintLayouts) {
        platform::Dialogs().Message(this, QStringLiteral("最大登録数を超えています"), QString(),
                                    platform::MsgButtons::Ok, platform::MsgIcon::None);
        return;
    }
    FrmName->clear();
    Boxes.Clear();
    bt_ctl(1);
}

// The fields already show the selected layout, filled in by List1_Click, so only the slot and the
// mode have to be set.
void PrintFormEdit::ChgBt_Click() {
    const int position = SelectedPosition();
    if (position < 0) {
        return;
    }
    EditSlot = static_cast<int16_t>(position + 1);
    bt_ctl(1);
}

void PrintFormEdit::DelBt_Click() {
    const int position = SelectedPosition();
    if (position < 0) {
        return;
    }
    EditSlot = static_cast<int16_t>(position + 1);
    PrintLayoutTable& table = Printermodule(session_).Layouts;
    const platform::MsgAnswer answer = platform::Dialogs().Message(
        this, table.PrintLayouts[EditSlot].LayoutName + QStringLiteral("を削除してよろしいですか？"),
        QString(), platform::MsgButtons::YesNo, platform::MsgIcon::None);
    if (answer == platform::MsgAnswer::Yes) {
        // Closes the gap by moving the later layouts down one slot. Deleting slot 2 of 4 copies 3
        // to 2 and 4 to 3, then empties slot 4; deleting the last slot only empties it.
        for (int slot = EditSlot; slot < table.PrintLayoutCount; ++slot) {
            table.PrintLayouts[slot] = table.PrintLayouts[slot + 1];
        }
        table.PrintLayouts[table.PrintLayoutCount] = PrintLayout{};
        // Only a deletion rewrites the file: "No" leaves it as the user has it.
        SavePrintLayouts(this, session_);
    }
    // Runs after "No" as well, which clears the selection and the fields. After a failed save it
    // brings back the layouts the file still holds.
    Form_Load();
}

// Runs every check before it touches the table: first the eight values, then the name, then the
// characters the file can hold. The first failure shows its message, sets the focus and stays in
// edit mode. The value check also stores the numbers in the session's shared Values.
void PrintFormEdit::RegBt_Click() {
    if (CheckLayoutInput(this, Boxes, Printermodule(session_).Values)) {
        return;
    }
    if (FrmName->text().isEmpty()) {
        ShowInputError(this, kInputNoName);
        FrmName->setFocus();
        return;
    }
    PrintLayout layout;
    layout.LayoutName = StorableName(FrmName->text());
    Boxes.StoreInto(layout);
    // Refused before the table or the file changes: the file could not be read back.
    if (const UnstorableField bad = FindUnstorableField(layout); bad.field >= 0) {
        // Field 0 is the name and the fields after it are the boxes in check order: field 4 puts
        // the focus into box 3, the picture height.
        frame::ShowCharactersOutsideShiftJis(this, bad.characters);
        (bad.field == 0 ? static_cast<QWidget*>(FrmName) : Boxes.InCheckOrder()[bad.field - 1])->setFocus();
        return;
    }
    // The table changes before the file does. If the save fails, edit mode and EditSlot remain, so
    // another try writes the same slot.
    Printermodule(session_).Layouts.PrintLayouts[EditSlot] = layout;
    // Not saved: the user's entries stay in the boxes (キャンセル reads the file again).
    if (!SavePrintLayouts(this, session_)) {
        return;
    }
    Form_Load();
}

// Reading the file again also removes from the table an entry that RegBt_Click put there but could
// not save.
void PrintFormEdit::CanBt_Click() {
    Form_Load();
}

void PrintFormEdit::cancelbt_Click() {
    close();
}

} // namespace printing
