/*
 * Lists the parts of one category as a scrolling grid of thumbnails and carries out the enlarge,
 * add and delete commands on the clicked cell. The constructor builds the window for its mode and
 * opens the database; a short timer then finds the category, creates grid_ and loads the first
 * page. From there the scroll bar moves grid_, ShowGrid copies its cells to the controls, and the
 * popup menu acts on the index remembered in MouseSelParts. The main window receives the picks and
 * registrations and is told when the list closes, while the category and loaded flag sit in the
 * shared state.
 */
#include "partsmgr/ui/PartsLst.h"

#include "common/DataFiles.h"
#include "common/PartRow.h"
#include "common/PartsSchema.h"
#include "common/PartsTable.h"
#include "common/ui/FitPictureToControl.h"
#include "partsmgr/AdditionalFileCheck.h"
#include "partsmgr/OwnBox.h"
#include "partsmgr/PartRows.h"
#include "partsmgr/PartsDat1.h"
#include "partsmgr/PartsDeletion.h"
#include "partsmgr/ui/Messages.h"
#include "partsmgr/ui/PartsAdd.h"
#include "platform/data/DataControl.h"
#include "platform/data/PictureCodec.h"
#include "platform/system/MousePointer.h"
#include "platform/system/Twips.h"
#include "platform/ui/DialogFrameHints.h"
#include "platform/ui/ImageControl.h"

#include <QCloseEvent>
#include <QCursor>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace partsmgr {

namespace {
// Cells are 15 twips larger than their step, so neighbours overlap by that much: the first spans 0
// to 1215 and the second starts at 1200.
constexpr int kCellStep = 1200;
constexpr int kCellSize = 1215;
// The scroll bar lies from 7210 to 7465 twips, so the narrow width would cut it off and the wide
// one shows it whole.
constexpr int kNarrowGrid = 7278;
constexpr int kWideGrid = 7524;
} // namespace

// The mode is copied from LstMode once, so a later change of the shared value does not alter an
// open list. A control added here must tolerate a null grid_, because the grid is made only in
// Timer1_Timer.
PartsLst::PartsLst(PartsDat1& shared, PartsAdd& main)
    : QWidget(&main, Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint), shared_(shared),
      main_(main), mode_(shared_.LstMode),
      dpeople_(std::make_unique<platform::DataControl>(common::PartsSchema())) {
    setObjectName(QStringLiteral("PartsLst"));
    platform::KeepDialogFrame(*this, platform::CloseBox::Hidden);
    setAttribute(Qt::WA_DeleteOnClose);
    const QFont gothic(QStringLiteral("ＭＳ ゴシック"), 9);
    PartsNameLbl = new QLabel(this);
    PartsNameLbl->setGeometry(platform::TwipsRect(120, 120, 3495, 255));
    PartsNameLbl->setFont(gothic);
    DatabaseNum = new QLabel(this);
    DatabaseNum->setGeometry(platform::TwipsRect(120, 360, 3495, 255));
    DatabaseNum->setFont(gothic);
    PLstCancel = new QPushButton(QStringLiteral("キャンセル"), this);
    PLstCancel->setGeometry(platform::TwipsRect(4800, 360, 1335, 375));
    PLstClose = new QPushButton(this);
    PLstClose->setGeometry(platform::TwipsRect(6360, 360, 1215, 375));
    auto* line1 = new QFrame(this);
    line1->setFrameShape(QFrame::HLine);
    line1->setGeometry(platform::TwipsRect(0, 945, 7800, 30));
    Picture1 = new QWidget(this);
    Picture1->setGeometry(platform::TwipsRect(120, 1080, kNarrowGrid, 3672));
    for (int i = 0; i < PartsGrid::kCells; ++i) {
        L1[i] = new platform::ImageControl(Picture1);
        L1[i]->setGeometry(platform::TwipsRect(kCellStep * (i % PartsGrid::kColumns),
                                               kCellStep * (i / PartsGrid::kColumns), kCellSize, kCellSize));
        // Without tracking, Qt reports moves only while a button is held, and the tooltip would
        // not follow the pointer.
        L1[i]->setMouseTracking(true);
        connect(L1[i], &platform::ImageControl::MouseUp, this,
                [this, i](int button, int, double, double) { L1_MouseUp(i, button); });
        connect(L1[i], &platform::ImageControl::MouseMove, this,
                [this, i] { L1[i]->setToolTip(grid_ ? grid_->ToolTip(i) : QString()); });
    }
    HSB = new QScrollBar(Qt::Vertical, Picture1);
    HSB->setGeometry(platform::TwipsRect(7210, 0, 255, 3615));
    HSB->setRange(1, 1);
    HSB->setPageStep(1);
    HSB->setVisible(false);
    connect(HSB, &QScrollBar::valueChanged, this, &PartsLst::HSB_Change);

    menuLstPopUp = new QMenu(this);
    menuLstPopUp->addAction(QStringLiteral("拡大"), this, &PartsLst::menuLstPopUpBig_Click);
    LstSepa2 = menuLstPopUp->addSeparator();
    menuLstPopUpAdd = menuLstPopUp->addAction(QStringLiteral("追加"), this, &PartsLst::menuLstPopUpAdd_Click);
    LstSepa3 = menuLstPopUp->addSeparator();
    menuLstPopUpDel = menuLstPopUp->addAction(QStringLiteral("削除"), this, &PartsLst::menuLstPopUpDel_Click);
    // Each mode keeps its own item and the separator before it; mode 1 has "拡大" alone.
    LstSepa2->setVisible(mode_ == 2);
    menuLstPopUpAdd->setVisible(mode_ == 2);
    LstSepa3->setVisible(mode_ == 3);
    menuLstPopUpDel->setVisible(mode_ == 3);

    if (mode_ != 3) {
        main_.menuOView->setEnabled(false);
    }
    setFixedSize(platform::TwipsRect(0, 0, 7800, 5200).size());
    shared_.LstLoaded = true;
    dpeople_->SetRecordSource(QString::fromLatin1(common::kAllRowsSource));
    if (mode_ == 3) {
        // DeletePart works through this same data control, so only the mode that offers deletion
        // opens it for writing.
        dpeople_->SetReadOnly(false);
        dpeople_->SetDatabaseName(common::PartsDatabasePath(shared_.AppDir));
        move(0, 0);
        setWindowTitle(QStringLiteral("登録ﾊﾟｰﾂ一覧"));
        PLstCancel->setVisible(false);
        PLstClose->setText(QStringLiteral("閉じる"));
    } else {
        dpeople_->SetReadOnly(true);
        AddFile_Open();
        move(platform::TwipsRect(4140, 0, 0, 0).topLeft());
        setWindowTitle(QStringLiteral("追加ﾊﾟｰﾂ一覧"));
        PLstClose->setText(mode_ == 1 ? QStringLiteral("ＯＫ") : QStringLiteral("閉じる"));
        if (mode_ == 1) {
            main_.SetFileCommandsEnabled(false);
        }
        PartsNameLbl->setText(QStringLiteral("ﾌｧｲﾙ名称 ：") + main_.Text1Text());
    }
    connect(PLstCancel, &QPushButton::clicked, this, &PartsLst::PLstCancel_Click);
    connect(PLstClose, &QPushButton::clicked, this, &PartsLst::PLstClose_Click);
    // A failed opening is reported by ShowDataFailure and the timer is not started; grid_ then
    // stays null, which the scroll and mouse handlers check before acting.
    if (!data_.Shown([this] { dpeople_->Refresh(); })) {
        return;
    }
    // Reading waits until the constructor has returned to the event loop. With the list as
    // receiver, Qt drops the shot if the window is destroyed first.
    QTimer::singleShot(10, this, &PartsLst::Timer1_Timer);
}

PartsLst::~PartsLst() {
    // closeEvent lowers the flag too, but a list destroyed along with its parent main window gets
    // no close event.
    shared_.LstLoaded = false;
}

bool PartsLst::IsOpen() const {
    return dpeople_->IsOpen();
}

void PartsLst::AddFile_Open() {
    shared_.AddFileName = main_.Text1Text();
    dpeople_->SetDatabaseName(AdditionalFilePath(shared_.AddDirPath, main_.Text1Text()));
}

// Reads the blank picture and the category, then builds the grid and fills it. Category 0 stands
// for nothing to show and ends in a message and the closing of the list.
void PartsLst::Timer1_Timer() {
    PartsDat1& s = shared_;
    platform::Recordset& records = dpeople_->Recordset();
    // Silent: a file that cannot be read is told as a file without parts, just below.
    const bool read = data_.Silent([&] {
        records.Requery();
        records.MoveFirst();
        // The blank picture must be taken while the cursor stands on the first row; a file without
        // rows gives a null picture.
        whiteLead_ = records.IsEOF() ? platform::Picture()
                                     : platform::DecodePicture(records.Field(u"photo_main").ToBytes());
        // An additional file tells its own category through its rows; for registered parts
        // CurPictureID was already chosen before the list opened.
        if (mode_ != 3) {
            s.CurPictureID = FindFileCategory(records);
        }
    });
    // A failed read is turned into category 0, so that one test below covers both cases, even in
    // mode 3, where the category was set beforehand.
    if (!read) {
        s.CurPictureID = 0;
    }
    if (s.CurPictureID == 0) {
        ShowMessage(this, QStringLiteral("指定ファイルにパーツが存在しません。\r処理を終了して下さい。"));
        platform::SetScreenPointer(platform::PointerShape::Default);
        main_.SetOptionsEnabled(true);
        // This close is not spontaneous, so closeEvent does not divert it to PLstClose_Click in
        // mode 2. Deletion is deferred to the event loop, but grid_ is still null, hence the
        // return.
        close();
        return;
    }
    platform::SetScreenPointer(platform::PointerShape::Hourglass);
    if (mode_ == 3) {
        PartsNameLbl->setText(QStringLiteral("ﾊﾟｰﾂ名称 ：") + common::CategoryPartsName(s.CurPictureID));
    }
    s.RecsPerPart = RecsPerPartOf(s.CurPictureID);
    grid_ = std::make_unique<PartsGrid>(records, s.CurPictureID, s.RecsPerPart, whiteLead_);
    LstData_Ctl2();
    platform::SetScreenPointer(platform::PointerShape::Default);
}

// Goes back to the first page and brings scroll bar, grid width, count and cells into line with
// it. It runs after loading, after a deletion and on a jump to the top.
void PartsLst::LstData_Ctl2() {
    // Silent: a file that breaks the table's rules shows what could be read.
    data_.Silent([this] { grid_->FirstPage(); });
    // setRange and setValue emit valueChanged at once when the value changes. Without the flag,
    // going from 5 back to 1 would enter HSB_Change and load the page a second time from inside
    // this method.
    HSB_NoMove = true;
    HSB->setRange(1, grid_->ScrollMaximum());
    HSB->setValue(grid_->ScrollValue());
    HSB_NoMove = false;
    Picture1->resize(
        platform::TwipsRect(0, 0, grid_->ScrollVisible() ? kWideGrid : kNarrowGrid, 3672).size());
    HSB->setVisible(grid_->ScrollVisible());
    DatabaseNum->setText(QStringLiteral("ﾊﾟｰﾂ数   ：%1").arg(grid_->PictureCnt()));
    ShowGrid();
}

// Of the data steps run through data_, opening the file is the one whose failure is told as
// such (a refused deletion has its own message).
void PartsLst::ShowDataFailure(const platform::DataError&) {
    // A list whose file could not be opened is never shown: its message belongs to the main window.
    ShowMessage(isVisible() ? static_cast<QWidget*>(this) : &main_,
                QStringLiteral("ファイルのオープンに失敗しました。\r処理を終了して下さい。"));
}

void PartsLst::ShowGrid() {
    // Holding back updates lets the cells change together in one repaint instead of one after
    // another.
    Picture1->setUpdatesEnabled(false);
    for (int i = 0; i < PartsGrid::kCells; ++i) {
        L1[i]->SetBitmap(grid_->cell(i).shown);
        common::FitPictureToControl(*L1[i]);
    }
    Picture1->setUpdatesEnabled(true);
}

void PartsLst::HSB_Change(int value) {
    if (HSB_NoMove || !grid_) {
        return;
    }
    platform::SetScreenPointer(platform::PointerShape::Hourglass);
    // Silent: the grid shows what could be read.
    const bool moved = data_.Silent([&] {
        // Until the grid is moved, ScrollValue still gives the old position. A jump from 7 to 1
        // reloads the first page, while a single step from 2 to 1 goes through ScrollTo.
        if (value == 1 && grid_->ScrollValue() != 2) {
            LstData_Ctl2();
        } else {
            grid_->ScrollTo(value);
            ShowGrid();
        }
    });
    // A failure leaves the block before its own ShowGrid, so the cells are refreshed here.
    if (!moved) {
        ShowGrid();
    }
    platform::SetScreenPointer(platform::PointerShape::Default);
}

void PartsLst::L1_MouseUp(int index, int button) {
    // The menu opens only for a left click on a cell the grid accepts, and while the main window
    // allows commands.
    if (button != platform::ImageControl::kLeftButton || !grid_ || !grid_->CellActs(index) ||
        !main_.CommandsAllowed()) {
        return;
    }
    // popup() returns at once and the menu handlers run later, so the index has to be stored
    // before the menu appears.
    MouseSelParts = index;
    menuLstPopUp->popup(QCursor::pos());
}

// Returns true only when the row was found and read; otherwise main and mask keep what the caller
// passed in.
bool PartsLst::ReadPart(int pictureId, int fileNo, bool fullSize, platform::Picture& main,
                        platform::Picture& mask) {
    bool found = false;
    // Silent: a part that cannot be read is one not found, which shows nothing.
    data_.Silent([&] {
        platform::Recordset& records = dpeople_->Recordset();
        records.FindFirst(common::PartCriteria(pictureId, fileNo));
        if (records.NoMatch()) {
            return;
        }
        if (fullSize) {
            // The search stops at the part's first row and the full-size row is its last: with
            // three rows per part the cursor moves on by 2, with one row by 0.
            records.Move(RecsPerPartOf(pictureId) - 1);
        }
        common::PartRow row = common::ReadPartRow(records);
        KeepOwnBox(row);
        main = row.Main;
        mask = row.Mask;
        found = true;
    });
    return found;
}

void PartsLst::menuLstPopUpBig_Click() {
    platform::ImageControl& cell = *L1[MouseSelParts];
    // The cell flashes while the part is read; a flash that fails is no loss.
    static_cast<void>(cell.Invert());
    platform::Picture main;
    platform::Picture mask;
    const bool found = ReadPart(shared_.CurPictureID, grid_->cell(MouseSelParts).fileNo, true, main, mask);
    // The second inversion undoes the first, so it comes before the test of found; a part that is
    // not found must not leave its cell inverted.
    static_cast<void>(cell.Invert());
    if (found) {
        main_.ShowEnlarged(main, mask);
    }
}

void PartsLst::menuLstPopUpAdd_Click() {
    platform::ImageControl& cell = *L1[MouseSelParts];
    // The cell flashes once as the part is added; a flash that fails is no loss.
    static_cast<void>(cell.Invert());
    // Paints the inverted cell immediately; otherwise both inversions would fall before the next
    // paint and no flash would be seen.
    cell.repaint();
    static_cast<void>(cell.Invert());
    main_.AddToSelection(shared_.CurPictureID, grid_->cell(MouseSelParts).fileNo);
}

void PartsLst::menuLstPopUpDel_Click() {
    if (mode_ != 3) {
        return;
    }
    if (ShowMessage(this, QStringLiteral("削除してよろしいですか？"), platform::MsgButtons::OkCancel) !=
        platform::MsgAnswer::Ok) {
        platform::SetScreenPointer(platform::PointerShape::Default);
        return;
    }
    platform::SetScreenPointer(platform::PointerShape::Hourglass);
    // The last argument is the number of parts without this one: 11 when the list shows 12.
    const DeletionOutcome outcome = DeletePart(*dpeople_, shared_.CurPictureID,
                                               grid_->cell(MouseSelParts).fileNo, grid_->PictureCnt() - 1);
    if (outcome.failure.isEmpty()) {
        // PartsMng reads this flag when the run ends and compacts the database only if it is set.
        shared_.DbChanged = true;
    } else {
        platform::SetScreenPointer(platform::PointerShape::Default);
        ShowMessage(this, QStringLiteral("パーツを削除できませんでした。\r\n") + outcome.failure);
    }
    for (size_t i = 0; i < outcome.missing.size(); ++i) {
        ShowMessage(this, QStringLiteral("削除エラー"));
    }
    platform::SetScreenPointer(platform::PointerShape::Default);
    // The grid is reloaded after a failed deletion as well, so it shows what the file holds now.
    LstData_Ctl2();
}

// In mode 2 the picks are cleared and the main window's options enabled again before closing; the
// other modes just close.
void PartsLst::PLstCancel_Click() {
    if (mode_ == 2) {
        platform::SetScreenPointer(platform::PointerShape::Hourglass);
        main_.ClearBtn_Click();
        shared_.AddFileName.clear();
        main_.SetOptionsEnabled(true);
        platform::SetScreenPointer(platform::PointerShape::Default);
        shared_.AddLstBrowse = false;
    }
    close();
    // Still valid after close(), since WA_DeleteOnClose defers the deletion to the event loop.
    main_.CloseEnlarged();
}

void PartsLst::PLstClose_Click() {
    if (mode_ == 1) {
        // Both buttons are disabled first, so neither can be pressed again during the
        // registration.
        PLstCancel->setEnabled(false);
        PLstClose->setEnabled(false);
        main_.AllParts_Register();
        close();
    } else if (mode_ == 2) {
        shared_.AddLstBrowse = false;
        if (!main_.Selection().IsEmpty()) {
            main_.EnterSelectedState();
            // With picks present the list is only hidden: closeEvent does not run, LstLoaded stays
            // true and the connection to the picks' file remains. Without picks nothing needs the
            // file, and the list closes.
            hide();
        } else {
            close();
        }
    } else {
        close();
    }
    main_.CloseEnlarged();
}

void PartsLst::closeEvent(QCloseEvent* event) {
    if (!main_.CommandsAllowed()) {
        event->ignore();
        return;
    }
    // The picking list has no close box of its own: the window manager's close (and Escape)
    // is its "閉じる", which keeps the picks for "追加" and the list that holds their file.
    if (mode_ == 2 && event->spontaneous()) {
        // PLstClose_Click may call close() itself, but that event is not spontaneous and so passes
        // this test instead of looping.
        event->ignore();
        PLstClose_Click();
        return;
    }
    // Form_Unload: the main window takes back what the list held.
    main_.ListUnloaded(mode_);
    // Lowered now because the destructor runs only later, when the deferred deletion is carried
    // out.
    shared_.LstLoaded = false;
    event->accept();
}

// Plain Escape in mode 2 is consumed even while commands are not allowed; other keys, and Escape
// with a modifier, go to QWidget.
void PartsLst::keyPressEvent(QKeyEvent* event) {
    if (mode_ == 2 && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (main_.CommandsAllowed()) {
            PLstClose_Click();
        }
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace partsmgr
