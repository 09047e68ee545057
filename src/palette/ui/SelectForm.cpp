/*
 * Runs one parts palette window from load to close. Form_Load places it and opens the database,
 * then a one-shot timer calls Timer1_Timer, which shows the controls the category needs, builds
 * the pager and draws the first page. After that, scrolling and sub-category choices end in
 * ShowPage, which moves the pager and hands the resulting step to DispThumbnails. A thumbnail
 * click reads the part behind it and gives it to the composer. pager_ is null until the timer has
 * run and again after a failed first read, so whatever pages or picks tests it first.
 */
#include "palette/ui/SelectForm.h"

#include "common/DataFiles.h"
#include "common/PartRow.h"
#include "common/PartsTable.h"
#include "common/ui/FitPictureToControl.h"
#include "frame/composition/ApplyPart.h"
#include "frame/composition/PartEdits.h"
#include "frame/composition/PartPictures.h"
#include "frame/state/LayerOrder.h"
#include "frame/ui/CommandHooks.h"
#include "frame/ui/MainForm.h"
#include "frame/ui/ToolbarIcons.h"
#include "frame/ui/WindowRegistry.h"
#include "palette/PaletteActions.h"
#include "palette/PaletteTables.h"
#include "palette/ui/OpenPartsPalette.h"
#include "platform/data/DataError.h"
#include "platform/system/MousePointer.h"
#include "platform/system/Rounding.h"
#include "platform/system/Twips.h"
#include "platform/ui/DialogFrameHints.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FramePlace.h"
#include "platform/ui/ImageControl.h"
#include "platform/ui/TaskbarHint.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace palette {

namespace {

constexpr int kDefaultLeft = 3160, kDefaultTop = 3860; // twips
// Outer size. At 15 twips to the pixel the width is 559 pixels, which leaves 553 for the client
// area once kFrameWidth is taken off.
constexpr int kWidthTwips = 8385, kHeightTwips = 3080;
// The outer size holds the window frame: 6 pixels across and 27 down, drawn by the window
// manager on screen, so the widget is the client area.
constexpr int kFrameWidth = 6, kFrameHeight = 27;

} // namespace

SelectForm::SelectForm(frame::PelmoraSession& session, frame::MainForm* mainForm)
    : QWidget(mainForm, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                            Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      session_(session), mainForm_(mainForm) {
    setObjectName(QStringLiteral("SelectForm"));
    platform::KeepOutOfTaskbar(*this);
    platform::KeepDialogFrame(*this, platform::CloseBox::Shown);
    // Qt defers this deletion to the event loop, so a timer can still fire on a closed form;
    // unloaded_ covers that gap.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("ﾊﾟｰﾂ選択ｳｨﾝﾄﾞｳ"));
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(255, 255, 192));
    setPalette(back);
    setAutoFillBackground(true);
    BuildControls();
    tracking_.Track(DPeople, this);
    session_.Registry.Register(this);
}

bool SelectForm::Form_Load() {
    // Copied once: the rest of the form works from these members, not from the session's palette
    // state.
    CategoryCode = session_.Palette().CategoryCode;
    RecsPerPart = session_.Palette().RecsPerPart;
    Color_Mode = InitialColorMode(CategoryCode);
    setFixedSize(platform::TwipsToPixels(kWidthTwips) - kFrameWidth,
                 platform::TwipsToPixels(kHeightTwips) - kFrameHeight);
    const frame::WindowState& windows = session_.Windows();
    // Both values at zero mean that no place is remembered. One non-zero value is enough: 0 and
    // 450 is used as it stands.
    const bool remembered = windows.SelWinLeft != 0 || windows.SelWinTop != 0;
    platform::PlaceFrameAt(*this,
                           QPoint(platform::TwipsToPixels(remembered ? windows.SelWinLeft : kDefaultLeft),
                                  platform::TwipsToPixels(remembered ? windows.SelWinTop : kDefaultTop)));
    const bool opened = data_.Shown([&] {
        DPeople.SetDatabaseName(
            common::AppFile(session_.Document().AppPath, session_.Palette().PartsDatabaseName));
        DPeople.SetRecordSource(QString::fromLatin1(common::kAllRowsSource));
        DPeople.Refresh();
    });
    if (!opened) {
        return false;
    }
    HSB->setEnabled(true);
    // With the form as context object, Qt drops the call if the form is destroyed first.
    QTimer::singleShot(1, this, &SelectForm::Timer1_Timer);
    return true;
}

void SelectForm::Timer1_Timer() {
    if (unloaded_) {
        return;
    }
    const auto subCategories = SubCategories(CategoryCode);
    if (!subCategories.empty()) {
        Combo->setObjectName(CategoryCode == common::kBackgroundCategory ? QStringLiteral("Combo1")
                                                                         : QStringLiteral("Combo2"));
        for (const SubCategory& entry : subCategories) {
            Combo->addItem(QString::fromUtf8(entry.caption));
        }
        // Adding to an empty combo box makes its first entry current; -1 takes that back, so no
        // sub-category looks chosen before the user picks one.
        Combo->setCurrentIndex(-1);
        Combo->show();
        Label->show();
    }
    jumps_ = std::make_unique<SubCategoryJumps>(CategoryCode);
    // Of two paired categories, the one with the lower code gets the side buttons. For the others
    // P_LR stays 0.
    if (common::PairPartner(CategoryCode) > CategoryCode) {
        OP3[frame::kBothSides]->setChecked(true);
        // setChecked does not raise the group's idClicked, so the handler is called by hand to
        // bring P_LR in line with the button.
        OP3_Click(frame::kBothSides);
        for (QAbstractButton* button : OP3) {
            button->show();
        }
    }
    // Checking button 0 here runs no handler either: the colour in force is still the one
    // InitialColorMode gave in Form_Load.
    for (const auto& [takes, buttons] :
         {std::pair{TakesSkinTone(CategoryCode), OP1}, std::pair{TakesHairColor(CategoryCode), OP2}}) {
        if (takes) {
            buttons[0]->setChecked(true);
            for (QAbstractButton* button : buttons) {
                button->show();
            }
        }
    }
    if (CategoryCode == common::kUserImageCategory) {
        ShowUserLayerButtons();
    }
    platform::ShowBusyCursor();
    const int button = ButtonOfCategory(CategoryCode);
    if (button >= 0) {
        Picture2->setIcon(Toolbar1->actions().at(button)->icon());
    }
    mainForm_->SetStatusText(2, QString());
    // Must be settled before the pager is built, which takes part of it as a constructor argument.
    Disp_Mode = DisplayModeFor(CategoryCode, session_.Settings().OverlayMode, RecsPerPart);
    // Silent: an unreadable database leaves the palette empty, which the user sees.
    const bool read = data_.Silent([&] {
        platform::Recordset& rows = DPeople.Recordset();
        rows.MoveFirst();
        // The first row of the table supplies the blank base picture. It is read before the pager
        // starts to work on the same recordset.
        if (rows.HasValues()) {
            WhiteLead = common::ReadPartRow(rows).Main;
        }
        pager_ = std::make_unique<ThumbnailPager>(DPeople, tracking_, CategoryCode, RecsPerPart,
                                                  Disp_Mode == kMiddleRowAlone);
        // If the category does not open, no page is drawn and the scroll bar keeps the 0 to 0
        // range from BuildControls.
        if (pager_->OpenCategory()) {
            session_.TakeFirstPartGeometry(rows, CategoryCode);
            // Raising the minimum from 0 to 1 moves the value and fires valueChanged; the flag
            // keeps Hsb_Change from drawing a page before ShowPage does.
            HSB_NoMove = true;
            HSB->setRange(1, ScrollMaximum(pager_->PictureCount()));
            HSB->setValue(1);
            HSB_NoMove = false;
            ShowPage({1, 0});
        }
    });
    if (!read) {
        // Without a pager, scrolling, sub-category jumps and thumbnail clicks all return early, so
        // the window stays open but inert.
        pager_.reset();
    }
    session_.PaletteOpened();
    platform::ShowNormalCursor();
}

// Shared end of every page change. The position is stored first, then the scroll bar follows it
// under HSB_NoMove, because a jump can come from the combo box with the bar still at its old
// value.
void SelectForm::ShowPage(const ScrollPosition& position) {
    if (!pager_) {
        return;
    }
    scroll_ = position;
    if (HSB->value() != position.value) {
        HSB_NoMove = true;
        HSB->setValue(position.value);
        HSB_NoMove = false;
    }
    platform::ShowBusyCursor();
    // Silent: the page keeps what it could read.
    data_.Silent([&] { DispThumbnails(pager_->ShowFrom(position.FirstPart())); });
    platform::ShowNormalCursor();
}

// Rebuilds the row for a page the pager has already loaded. row_ outlives the call, so
// UpdateThumbnailRow receives the pictures of the previous page together with the step that led to
// the new one.
void SelectForm::DispThumbnails(PageStep step) {
    const frame::Composer& composition = session_.Composition();
    // Takes the place of the composer's pictures while no composition is open, so thumbnails can
    // still be drawn.
    static const frame::PartPictureArray kNoPictures{};
    const ThumbnailScene scene{
        session_.Portrait(), composition.IsOpen() ? composition.Pictures().SmallPart : kNoPictures,
        session_.Settings(), WhiteLead,
        CategoryCode,        Disp_Mode,
        Color_Mode};
    for (platform::ImageControl* thumb : L1) {
        thumb->hide();
    }
    UpdateThumbnailRow(row_, step, [&](int slot) {
        return DrawThumbnail(scene, pager_->Slots()[static_cast<size_t>(slot)]);
    });
    for (size_t i = 0; i < L1.size(); ++i) {
        // A slot without a picture loses its bitmap, which is also what makes L1_Click ignore it.
        if (row_[i].IsNull()) {
            L1[i]->ClearBitmap();
        } else {
            L1[i]->SetBitmap(row_[i]);
            common::FitPictureToControl(*L1[i]);
        }
    }
    MarkUsedThumbnails();
    for (platform::ImageControl* thumb : L1) {
        thumb->show();
    }
}

void SelectForm::MarkUsedThumbnails() {
    if (!pager_) {
        return;
    }
    const auto used = UsedThumbnails(session_.Portrait(), CategoryCode, pager_->Slots());
    for (size_t i = 0; i < L1.size(); ++i) {
        L1[i]->SetAppearance(used[i] ? platform::ImageControl::kAppearanceRaised
                                     : platform::ImageControl::kAppearanceFlat);
    }
}

void SelectForm::Hsb_Change(int value) {
    Toolbar1->hide();
    // Ends here when the form itself moved the bar or when the value is already on show. The
    // toolbar is hidden in either case.
    if (HSB_NoMove || value == scroll_.value || !pager_) {
        return;
    }
    ShowPage(ScrollTo(scroll_, value));
}

// Three outcomes: a failed search ends quietly, a search without a hit tells the user, and a hit
// moves the page, held against the bar's maximum.
void SelectForm::Combo_Click(int entry) {
    if (entry < 0 || !pager_ || !jumps_) {
        return;
    }
    std::optional<int> target;
    // Silent: a failed search leaves the page as it was.
    if (!data_.Silent([&] { target = jumps_->Find(DPeople.Recordset(), *pager_, entry); })) {
        return;
    }
    if (!target) {
        platform::Dialogs().Message(this, QStringLiteral("選択されたカテゴリーに該当する画像はありません"),
                                    QStringLiteral("カテゴリー確認"), platform::MsgButtons::Ok,
                                    platform::MsgIcon::None);
        return;
    }
    ShowPage(JumpTo(*target, HSB->maximum()));
}

// Worked out on each move, since the part under a slot changes with scrolling. Without a pager the
// count passed is 0.
void SelectForm::L1_MouseMove(int index) {
    L1[static_cast<size_t>(index)]->setToolTip(
        SlotTooltip(scroll_, index, pager_ ? pager_->PictureCount() : 0));
}

void SelectForm::L1_Click(int index) {
    Toolbar1->hide();
    platform::ImageControl* thumb = L1[static_cast<size_t>(index)];
    frame::Composer& composition = session_.Composition();
    const int pictureCount = pager_ ? pager_->PictureCount() : 0;
    // Parts count from 1. With a first part of 6, slot 2 is part 8; if the category has just 7
    // pictures, the click is ignored.
    const int part = scroll_.FirstPart() + index;
    if (pictureCount == 0 || part > pictureCount || !thumb->HasBitmap() || !composition.IsOpen()) {
        return;
    }
    // The thumbnail flashes while the part is looked up; a flash that fails is no loss.
    static_cast<void>(thumb->Invert());
    // Painted at once: the read below runs in the same handler, and the second Invert would undo
    // the flash before a normal repaint.
    thumb->ForceRepaint();
    std::optional<frame::ChosenPart> chosen;
    // Silent: a failed read ends the click without a change.
    data_.Silent([&] {
        chosen = frame::ReadChosenPart(DPeople.Recordset(),
                                       {CategoryCode, RecsPerPart, part, pictureCount, P_LR, Color_Mode});
    });
    static_cast<void>(thumb->Invert());
    // Empty when the read failed as well as when it found no part.
    if (!chosen) {
        return;
    }
    composition.ApplyChosenPart(*chosen);
    // Placing a user image can change which way its layer may move, so the up and down buttons are
    // set again.
    if (CategoryCode == common::kUserImageCategory) {
        ShowUserLayerButtons();
    }
    MarkUsedThumbnails();
    activateWindow();
}

void SelectForm::ShowDataFailure(const platform::DataError& error) {
    // A palette that failed to open is never shown: its message belongs to the main window.
    platform::Dialogs().Message(
        isVisible() ? static_cast<QWidget*>(this) : mainForm_,
        QStringLiteral("DataControl %1\r%2").arg(int(error.kind())).arg(error.message()), QString(),
        platform::MsgButtons::Ok, platform::MsgIcon::None);
}

void SelectForm::L1_DblClick(int) {
    // Closing waits for the event loop, so the form is not unloaded from inside its own
    // thumbnail's signal.
    QTimer::singleShot(5, this, &SelectForm::Timer2_Timer);
}

void SelectForm::Timer2_Timer() {
    // The user may have closed the window during the 5 ms; a second unload is then skipped.
    if (!unloaded_) {
        session_.Registry.Unload(this);
    }
}

void SelectForm::Command1_Click() {
    Toolbar1->hide();
    if (!session_.Composition().IsOpen()) {
        return;
    }
    session_.ErasePart(CategoryCode, P_LR);
    MarkUsedThumbnails();
}

// The variant goes to two places: Color_Mode colours the thumbnails and the next part clicked, the
// session recolours the portrait. The parts on the page stay the same but each changes colour,
// hence a whole redraw.
void SelectForm::ChooseColor(int variant) {
    Toolbar1->hide();
    Color_Mode = variant;
    session_.ChoosePartColor(CategoryCode, variant);
    if (pager_) {
        DispThumbnails(PageStep::Whole);
    }
}

void SelectForm::OP1_Click(int index) {
    ChooseColor(SkinToneVariant(index));
}

void SelectForm::OP2_Click(int index) {
    ChooseColor(HairColorVariant(index));
}

// Changes nothing in the portrait by itself; the side counts at the next thumbnail click or erase.
void SelectForm::OP3_Click(int index) {
    Toolbar1->hide();
    P_LR = index;
}

void SelectForm::OP4_Click(int index) {
    Toolbar1->hide();
    // Index 1 is the up button, 0 the down button.
    session_.MoveUserLayer(index == 1);
    ShowUserLayerButtons();
}

void SelectForm::ShowUserLayerButtons() {
    const frame::PortraitState& portrait = session_.Portrait();
    OP4[0]->setEnabled(frame::UserLayerCanGoDown(portrait));
    OP4[1]->setEnabled(frame::UserLayerCanGoUp(portrait));
    OP4[0]->show();
    OP4[1]->show();
}

void SelectForm::Picture2_Click() {
    Toolbar1->hide();
    // The toolbar covers the upper part of the thumbnails, so it has to be on top of them.
    Toolbar1->raise();
    Toolbar1->show();
}

void SelectForm::Toolbar1_ButtonClick(QAction* button) {
    const QString key = button->objectName();
    if (key == QLatin1String(common::kTextButton.key)) {
        session_.Registry.Unload(this);
        session_.Commands().ShowTextStamps();
        return;
    }
    // A key that belongs to no category gives 0 and is ignored.
    if (const int category = common::CategoryOfKey(key)) {
        OpenPartsPalette(session_, category);
    }
}

bool SelectForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        mainForm_->Enter(frame::MenuSituation::PaletteActive);
    }
    return QWidget::event(event);
}

void SelectForm::closeEvent(QCloseEvent* event) {
    mainForm_->Enter(frame::MenuSituation::PaletteClosed);
    mainForm_->SetStatusText(2, QString());
    // The corner of the frame, not of the client area, because Form_Load places the frame from
    // these values. Storing the client corner would shift the window by the title bar on every
    // reopening.
    const QPoint place = frameGeometry().topLeft();
    session_.PaletteClosed(platform::ToInt16(platform::PixelsToTwips(place.x())),
                           platform::ToInt16(platform::PixelsToTwips(place.y())));
    // From here on Timer1_Timer and Timer2_Timer do nothing, though the object still exists for a
    // while.
    unloaded_ = true;
    event->accept();
}

} // namespace palette
