/*
 * Builds the window in which the user picks an additional parts file, browses its parts and has
 * them registered. The constructor makes the menus, the file choice and the strip, then opens the
 * parts database. Choosing a drive or folder ends in SetFolder, which records the folder in the
 * shared data and refills the file list; AdditionalFileAccepted later checks that folder together
 * with the typed name. OpenList replaces the current parts list by a new one, and ListUnloaded
 * gives the buttons back according to that list's mode. Closing is refused while a registration
 * runs.
 */
#include "partsmgr/ui/PartsAdd.h"

#include "common/DataFiles.h"
#include "common/PartsSchema.h"
#include "common/PartsTable.h"
#include "common/ui/ShowHelpFile.h"
#include "partsmgr/AdditionalFileCheck.h"
#include "partsmgr/DriveList.h"
#include "partsmgr/PartsDat1.h"
#include "partsmgr/ui/Messages.h"
#include "partsmgr/ui/PartsBiG.h"
#include "partsmgr/ui/PartsLst.h"
#include "partsmgr/ui/Version.h"
#include "platform/data/DataControl.h"
#include "platform/system/MousePointer.h"
#include "platform/system/PathNames.h"
#include "platform/system/Twips.h"
#include "platform/ui/CloseOnRequest.h"
#include "platform/ui/DialogFrameHints.h"
#include "platform/ui/ImageControl.h"
#include "platform/ui/TwipsPlace.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTreeView>
#include <memory>
#include <vector>

namespace partsmgr {

namespace {

// A label whose click acts on its option button.
class ClickLabel : public QLabel {
public:
    ClickLabel(const QString& text, QWidget* parent, std::function<void()> onClick)
        : QLabel(text, parent), onClick_(std::move(onClick)) {}

protected:
    // The event is not looked at, so releasing whichever mouse button counts as a click.
    void mouseReleaseEvent(QMouseEvent*) override { onClick_(); }

private:
    std::function<void()> onClick_;
};

// The items of the view menu: their names and the categories they show, in menu order.
struct CategoryItem {
    const char* name;
    common::Category category;
};

// SetUpMenus makes one menu item per row, so a new row needs no other change there to get its
// caption and its handler.
constexpr CategoryItem kCategoryItems[] = {
    {"menuVRinkaku", common::kContourCategory},   {"menuVKamigata", common::kHairstyleCategory},
    {"menuVMaegami", common::kFringeCategory},    {"menuVMe", common::kRightEyeCategory},
    {"menuVMayuge", common::kRightBrowCategory},  {"menuVMimi", common::kEarsCategory},
    {"menuVHana", common::kNoseCategory},         {"menuVKuchi", common::kMouthCategory},
    {"menuVHige", common::kBeardCategory},        {"menuVHokuro", common::kMoleCategory},
    {"menuVShiwa", common::kWrinklesCategory},    {"menuVMegane", common::kGlassesCategory},
    {"menuVOption", common::kOptionCategory},     {"menuVKarada", common::kBodyCategory},
    {"menuVHaikei", common::kBackgroundCategory}, {"menuVBousi", common::kHatCategory},
    {"menuVDouA", common::kAnimalTopCategory},    {"menuVDouK", common::kAnimalBodyCategory},
    {"menuVFukidasi", common::kBalloonCategory},
};

} // namespace

// The three SetUp calls come first because the lines after them use what they create: ClearBtn and
// Picture1, for example, come from SetUpStrip, and AddPartsFile_Clear resizes Picture1.
PartsAdd::PartsAdd(PartsDat1& shared, QWidget* parent)
    : QMainWindow(parent,
                  Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      shared_(shared), dpeople2_(std::make_unique<platform::DataControl>(common::PartsSchema())) {
    setObjectName(QStringLiteral("PartsAdd"));
    // A window of fixed size, framed as the fixed dialogs are: it is neither minimised nor maximised.
    platform::KeepDialogFrame(*this, platform::CloseBox::Shown);
    setWindowTitle(QStringLiteral("ﾊﾟｰﾂ追加"));
    auto* central = new QWidget(this);
    central->setFixedSize(platform::TwipsRect(0, 0, 5385, 5040).size());
    setCentralWidget(central);
    SetUpMenus();
    SetUpFileChoice();
    SetUpStrip();
    move(0, 0);
    ClearBtn->setEnabled(false);
    Added->setEnabled(false);
    Text1->clear();
    // Checking this button fires the toggled handler connected in SetUpFileChoice, which leaves
    // "追加" disabled and "参照" enabled: the window starts in the mode where parts are picked one by
    // one.
    SelBtn[1]->setChecked(true);
    PartsDsp->setEnabled(true);
    shared_.AddFileName.clear();
    AddPartsFile_Clear();
    BaseFile_Open();
    // With this constraint the window keeps to the size hint of its layout, which follows from the
    // fixed size of the central widget, and the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The final size before the window is created: a size that changes while it is shown would
    // make the window manager take (0, 0) for the inside and push the title bar off the screen.
    adjustSize();
}

// Defined here and not in the header, which only forward-declares platform::DataControl: the
// unique_ptr needs the full type to delete it.
PartsAdd::~PartsAdd() = default;

void PartsAdd::RestoreAndRaise() {
    // Raising alone would leave a minimised window minimised, so it is restored first.
    if (isMinimized()) {
        showNormal();
    }
    raise();
    activateWindow();
}

void PartsAdd::SetUpMenus() {
    QMenu* menuO = menuBar()->addMenu(QStringLiteral("操作(&O)"));
    QMenu* view = menuO->addMenu(QStringLiteral("ﾊﾟｰﾂ表示(&V)"));
    // The submenu's own action is kept, so that one setEnabled call switches all the categories
    // together, as ListUnloaded does.
    menuOView = view->menuAction();
    for (const CategoryItem& item : kCategoryItems) {
        QAction* action = view->addAction(common::CategoryPartsName(item.category));
        action->setObjectName(QString::fromLatin1(item.name));
        const int category = item.category;
        connect(action, &QAction::triggered, this, [this, category] { ShowCategory(category); });
    }
    menuO->addSeparator();
    menuO->addAction(QStringLiteral("終了(&E)"), this, &PartsAdd::Cancel_Click);
    QMenu* help = menuBar()->addMenu(QStringLiteral("ﾍﾙﾌﾟ(&H)"));
    help->addAction(QStringLiteral("ﾍﾙﾌﾟ(&H)"), this, [this] {
        common::ShowHelpFile(this, common::AppFile(shared_.AppDir, QStringLiteral("PARTSHELP.HLP")));
    });
    help->addSeparator();
    help->addAction(QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報(&A)"), this, [this] {
        auto* box = new Version(this);
        box->show();
        box->activateWindow();
    });
}

// Creates the controls before any folder is set: SetFolder fills File1 and clears Text1, and it
// can already run from the folder list's signal near the end of this method.
void PartsAdd::SetUpFileChoice() {
    QWidget* c = centralWidget();
    Drive1 = new QComboBox(c);
    Drive1->setGeometry(platform::TwipsRect(120, 360, 1455, 300));
    drives_ = DriveList(MountedVolumes(), QDir::homePath());
    // Items are added in the order of drives_, so a combo box index is also an index into drives_;
    // Drive1_Change depends on this.
    for (const DriveEntry& drive : drives_) {
        Drive1->addItem(drive.text);
    }
    platform::PlaceInTwips(new QLabel(QStringLiteral("ドライブ(&V)："), c), {120, 120, 975, 255})
        ->setBuddy(Drive1);
    dirModel_ = new QFileSystemModel(this);
    dirModel_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    dirModel_->setRootPath(QDir::rootPath());
    Dir1 = new QTreeView(c);
    Dir1->setGeometry(platform::TwipsRect(120, 1200, 2295, 1350));
    platform::PlaceInTwips(new QLabel(QStringLiteral("ディレクトリ(&D)："), c), {120, 840, 1215, 255})
        ->setBuddy(Dir1);
    Dir1->setModel(dirModel_);
    // Column 0 holds the folder names; size, type and date are hidden.
    for (int column = 1; column < dirModel_->columnCount(); ++column) {
        Dir1->hideColumn(column);
    }
    Dir1->setHeaderHidden(true);
    // Connected after setModel, because setting a model gives the view a new selection model and a
    // connection to the earlier one would be lost.
    connect(Dir1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) { SetFolder(dirModel_->filePath(index)); });

    Text1 = new QLineEdit(c);
    Text1->setGeometry(platform::TwipsRect(2880, 360, 2295, 270));
    platform::PlaceInTwips(new QLabel(QStringLiteral("ファイル名(&N)："), c), {2880, 120, 1215, 255})
        ->setBuddy(Text1);
    File1 = new QListWidget(c);
    File1->setGeometry(platform::TwipsRect(2880, 720, 2295, 1170));
    connect(File1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { File1_Click(item->text()); });
    Combo1 = new QComboBox(c);
    Combo1->setGeometry(platform::TwipsRect(2880, 2280, 2295, 300));
    platform::PlaceInTwips(new QLabel(QStringLiteral("ファイルの種類(&T)："), c), {2880, 2040, 1695, 255})
        ->setBuddy(Combo1);
    // The only entry, and it is for show: SetFolder lists *.mdb files without asking this box.
    Combo1->addItem(QStringLiteral("ﾃﾞｰﾀﾍﾞｰｽ　ﾌｧｲﾙ(*.mdb)"));

    SelBtn[0] = new QRadioButton(c);
    SelBtn[0]->setGeometry(platform::TwipsRect(240, 2640, 255, 375));
    SelBtn[1] = new QRadioButton(c);
    SelBtn[1]->setGeometry(platform::TwipsRect(240, 3120, 255, 255));
    // Switching from one option to the other toggles both buttons, so the handler runs twice. It
    // reads only SelBtn[0], whose state is already the new one, so both runs give the same result.
    for (QRadioButton* button : SelBtn) {
        connect(button, &QRadioButton::toggled, this, [this] {
            // Option 0 registers a whole file, so "追加" is ready at once. Option 1 needs parts to
            // be picked first, so only "参照" is offered until some are.
            Added->setEnabled(SelBtn[0]->isChecked());
            PartsDsp->setEnabled(!SelBtn[0]->isChecked());
        });
    }
    (new ClickLabel(QStringLiteral("全ﾊﾟｰﾂ"), c, [this] {
        SelBtnLbl_Click(0);
    }))->setGeometry(platform::TwipsRect(480, 2700, 735, 255));
    (new ClickLabel(QStringLiteral("選択ﾊﾟｰﾂ"), c, [this] {
        SelBtnLbl_Click(1);
    }))->setGeometry(platform::TwipsRect(480, 3120, 855, 255));
    Added = platform::PlaceInTwips(new QPushButton(QStringLiteral("追加"), c), {1800, 2880, 975, 375});
    PartsDsp = platform::PlaceInTwips(new QPushButton(QStringLiteral("参照"), c), {3000, 2880, 975, 375});
    Cancel = platform::PlaceInTwips(new QPushButton(QStringLiteral("閉じる"), c), {4200, 2880, 975, 375});
    connect(Added, &QPushButton::clicked, this, &PartsAdd::Added_Click);
    connect(PartsDsp, &QPushButton::clicked, this, &PartsAdd::PartsDsp_Click);
    connect(Cancel, &QPushButton::clicked, this, &PartsAdd::Cancel_Click);
    auto* line1 = new QFrame(c);
    line1->setFrameShape(QFrame::HLine);
    line1->setGeometry(platform::TwipsRect(0, 3465, 6240, 30));

    // The drive shown first is the one that holds the current folder.
    const QString folder = QDir::currentPath();
    const int drive = DriveIndexOf(drives_, folder);
    // When no listed drive holds the folder the index is negative, and the combo box and the root
    // of the folder list stay as they are.
    if (drive >= 0) {
        const QSignalBlocker quiet(Drive1);
        Drive1->setCurrentIndex(drive);
        Dir1->setRootIndex(dirModel_->index(drives_[static_cast<size_t>(drive)].path));
    }
    const QModelIndex current = dirModel_->index(folder);
    Dir1->setCurrentIndex(current);
    Dir1->scrollTo(current);
    // Called after the start folder has become the current one: the follower gives up as soon as
    // it finds another folder current.
    FollowStartFolder(folder);
    // Called outright although a change of the current index also leads here: if the model has no
    // valid index for the folder no signal comes, and the file list and AddDirPath would stay
    // unset.
    SetFolder(folder);
    // Connected once the start folder is in place, since Drive1_Change would move on to the root
    // of the drive.
    connect(Drive1, &QComboBox::currentIndexChanged, this, &PartsAdd::Drive1_Change);
}

// The folder model reads and sorts folders in the background, and every batch of rows it sorts
// in above the start folder pushes that folder out of view. Until the user takes the folder list
// in hand (moves to another folder or drive, presses on it, scrolls it or folds a folder), the
// start folder is brought back into view after each such change.
void PartsAdd::FollowStartFolder(const QString& folder) {
    // The slots must be able to cut connections that exist only after the slots have been made.
    // They therefore share a list that is empty at first and is filled by the assignment below.
    auto follow = std::make_shared<std::vector<QMetaObject::Connection>>();
    const auto stop = [follow] {
        for (const QMetaObject::Connection& connection : *follow) {
            disconnect(connection);
        }
    };
    const auto keepInView = [this, folder, stop] {
        // Looked up anew on each call, because a plain model index cannot be relied on after rows
        // have been inserted or sorted.
        const QModelIndex start = dirModel_->index(folder);
        if (Dir1->currentIndex() != start) {
            stop();
            return;
        }
        Dir1->scrollTo(start);
    };
    *follow = {
        connect(dirModel_, &QAbstractItemModel::layoutChanged, this, keepInView),
        connect(dirModel_, &QAbstractItemModel::rowsInserted, this, keepInView),
        connect(Dir1->verticalScrollBar(), &QAbstractSlider::actionTriggered, this, stop),
        connect(Dir1, &QTreeView::pressed, this, stop),
        connect(Dir1, &QTreeView::collapsed, this, stop),
        connect(Drive1, &QComboBox::currentIndexChanged, this, stop),
    };
}

QString PartsAdd::FolderListRoot() const {
    return dirModel_->filePath(Dir1->rootIndex());
}

void PartsAdd::Drive1_Change(int index) {
    // A combo box reports -1 when it has no current item, so the index is checked before it is
    // used on drives_.
    if (index < 0 || static_cast<size_t>(index) >= drives_.size()) {
        return;
    }
    const QString path = drives_[static_cast<size_t>(index)].path;
    const QFileInfo drive(path);
    if (!drive.isDir() || !drive.isReadable()) {
        return; // the folder and file lists stay where they were
    }
    Dir1->setRootIndex(dirModel_->index(path));
    {
        // Without the blocker, clearing the current index would call SetFolder with the empty path
        // of an invalid index. SetFolder below runs once, with the drive's own path.
        const QSignalBlocker quiet(Dir1->selectionModel());
        Dir1->setCurrentIndex(QModelIndex());
    }
    SetFolder(path);
}

// The folder goes into shared_.AddDirPath, from which AdditionalFileAccepted builds the full path.
// The typed name is cleared because it belonged to the folder shown before.
void PartsAdd::SetFolder(const QString& folder) {
    QString path = QDir::cleanPath(folder);
    shared_.AddDirPath = path;
    File1->clear();
    // QDir matches names without regard to case unless told otherwise, so PARTS2.MDB is listed as
    // well as parts2.mdb.
    File1->addItems(QDir(path).entryList({QStringLiteral("*.mdb")}, QDir::Files, QDir::Name));
    Text1->clear();
}

void PartsAdd::File1_Click(const QString& name) {
    Text1->setText(name);
}

QString PartsAdd::Text1Text() const {
    return Text1->text();
}

void PartsAdd::SetText1(const QString& name) {
    Text1->setText(name);
}

// Each refusal shows its own message before returning false, so callers simply return. The check
// on the name comes first because its message gives the more exact reason.
bool PartsAdd::AdditionalFileAccepted() const {
    // The cast only supplies a parent for the messages; nothing in the window is changed through
    // it.
    auto* self = const_cast<PartsAdd*>(this);
    // A name typed as a terminal shows one that is not UTF-8, or a folder reached so (a drive
    // mounted under such a name), holds replacement characters that name another file or none.
    const QString picked = AdditionalFilePath(shared_.AddDirPath, Text1->text());
    if (!platform::CanBeNamed(picked)) {
        ShowMessage(self, picked + QStringLiteral("ﾌｧｲﾙｵｰﾌﾟﾝ失敗\r(") + platform::CannotBeNamedReason() +
                              QLatin1Char(')'));
        return false;
    }
    if (IsAcceptableAdditionalFile(shared_.AddDirPath, Text1->text())) {
        return true;
    }
    ShowMessage(self,
                QStringLiteral("追加パーツのファイルが選択されていません。\rファイルを選択して下さい。"));
    return false;
}

void PartsAdd::SelBtnLbl_Click(int index) {
    // A label stays clickable while its button is disabled, so the button's state is checked here
    // to keep the option from changing while parts are picked.
    if (SelBtn[index]->isEnabled()) {
        SelBtn[index]->setChecked(true);
    }
}

void PartsAdd::SetOptionsEnabled(bool enabled) {
    SelBtn[0]->setEnabled(enabled);
    SelBtn[1]->setEnabled(enabled);
}

void PartsAdd::SetFileCommandsEnabled(bool enabled) {
    SetOptionsEnabled(enabled);
    Added->setEnabled(enabled);
    // "参照" also depends on the option: with enabled true and "全ﾊﾟｰﾂ" checked, "追加" comes on and
    // "参照" stays off.
    PartsDsp->setEnabled(enabled && !SelBtn[0]->isChecked());
    Cancel->setEnabled(enabled);
}

// At most one list exists at a time: the old one is closed and deleted before the next is made,
// and the mode is stored in the shared data before the new list is built from it.
bool PartsAdd::OpenList(int mode) {
    shared_.LstMode = mode;
    if (lst_) {
        lst_->close();
        delete lst_.data(); // the new list opens the same file: release the old connection first
    }
    // While this flag is set, the strip shows no popup menu and leaves its tooltips alone.
    if (mode == 2) {
        shared_.AddLstBrowse = true;
    }
    lst_ = new PartsLst(shared_, *this);
    if (!lst_->IsOpen()) {
        lst_->close();
        return false;
    }
    lst_->show();
    return true;
}

// Opens the file for picking parts. The hourglass must be taken back on both ways out after it is
// set, whether the list opens or not.
void PartsAdd::PartsDsp_Click() {
    if (!AdditionalFileAccepted()) {
        return;
    }
    // All picked parts belong to one file. With parts picked from A.mdb and B.mdb in the text box,
    // the request is refused until the selection is registered or cleared.
    if (!selection_.IsEmpty() && Text1->text() != shared_.AddFileName) {
        ShowMessage(this, QStringLiteral("追加ﾊﾟｰﾂが選択されています。\r") + shared_.AddFileName +
                              QStringLiteral("以外開くことが出来ません。"));
        return;
    }
    platform::SetScreenPointer(platform::PointerShape::Hourglass);
    if (!OpenList(2)) {
        platform::SetScreenPointer(platform::PointerShape::Default);
        return;
    }
    // Held off while the picking list is open; ListUnloaded with mode 2 hands them back.
    SetOptionsEnabled(false);
    Added->setEnabled(false);
    PartsDsp->setEnabled(false);
    Cancel->setEnabled(false);
    ClearBtn->setEnabled(false);
    platform::SetScreenPointer(platform::PointerShape::Default);
}

void PartsAdd::ShowCategory(int category) {
    platform::SetScreenPointer(platform::PointerShape::Hourglass);
    shared_.CurPictureID = category;
    // The result can be ignored: nothing was disabled beforehand, so a list that fails to open
    // leaves nothing to restore.
    OpenList(3);
    platform::SetScreenPointer(platform::PointerShape::Default);
}

// Mode 1 gives back all the file commands, mode 2 depends on whether parts were picked, and a
// category list, mode 3, only needs the view menu.
void PartsAdd::ListUnloaded(int mode) {
    if (mode == 1) {
        SetFileCommandsEnabled(true);
    } else if (mode == 2) {
        // With parts picked, the option buttons stay disabled so that the mode cannot change under
        // the selection. With none picked, the options return and "追加" stays off.
        if (!selection_.IsEmpty()) {
            Added->setEnabled(true);
            ClearBtn->setEnabled(true);
            shared_.AddLstBrowse = false;
        } else {
            SetOptionsEnabled(true);
        }
        PartsDsp->setEnabled(true);
        Cancel->setEnabled(true);
    }
    menuOView->setEnabled(true);
}

void PartsAdd::ShowEnlarged(const platform::Picture& main, const platform::Picture& mask) {
    // One enlarged window is made on first use and then reused; the QPointer is null again if that
    // window has been destroyed, and a new one is made.
    if (!big_) {
        big_ = new PartsBiG(shared_, this);
    }
    big_->BiGL2 = main;
    big_->BiGL2M = mask;
    // Sized to the picture before it is first shown: a resize while the window manager is still
    // framing the window would move it by the frame.
    big_->PartsBiG_DSP();
    big_->show();
}

void PartsAdd::CloseEnlarged() {
    if (big_) {
        big_->close();
    }
}

void PartsAdd::BaseFile_Open() {
    const QString path = common::PartsDatabasePath(shared_.AppDir);
    // Name and source must be set before Refresh opens the database. ShowDataFailure reads the
    // same name back for its message.
    dpeople2_->SetDatabaseName(path);
    dpeople2_->SetRecordSource(QString::fromLatin1(common::kRowsByFileNoSource));
    data_.Shown([this] { dpeople2_->Refresh(); });
}

// Opening the parts database is the one step of this window that can fail; the text names the file.
void PartsAdd::ShowDataFailure(const platform::DataError&) {
    ShowMessage(this, QDir::toNativeSeparators(dpeople2_->DatabaseName()) + QStringLiteral("ﾌｧｲﾙｵｰﾌﾟﾝ失敗"));
}

// Empties the selection and takes the strip back to its height without the scroll bar. The
// pictures in the cells stay, so a caller that wants them gone must replace them itself.
void PartsAdd::AddPartsFile_Clear() {
    selection_.Clear();
    Picture1->resize(platform::TwipsRect(0, 0, 3430, 910).size());
}

void PartsAdd::Cancel_Click() {
    if (!CommandsAllowed()) {
        return;
    }
    platform::SetScreenPointer(platform::PointerShape::Hourglass);
    // The question comes only when parts are picked, and every answer other than Ok keeps the
    // window open.
    if (!selection_.IsEmpty() &&
        ShowMessage(this,
                    QStringLiteral("追加パーツが選択されています。\r追加せずに終了してよろしいですか？"),
                    platform::MsgButtons::OkCancel) != platform::MsgAnswer::Ok) {
        platform::SetScreenPointer(platform::PointerShape::Default);
        return;
    }
    platform::SetScreenPointer(platform::PointerShape::Default);
    close();
}

bool PartsAdd::CloseOnRequest() {
    // Closing now would pull the window away from a running registration. The flag makes the
    // callback in RunRegistration return false, and RunRegistration then queues the close itself,
    // so true is already the right answer.
    if (copying_) {
        endRequested_ = true;
        return true;
    }
    return platform::CloseOnRequest(this);
}

// Reached from the title bar as well as from close(), so the clean-up stands here and not in
// Cancel_Click.
void PartsAdd::closeEvent(QCloseEvent* event) {
    if (!CommandsAllowed()) {
        // A registration is still using the list's recordset and dpeople2_, so the window must
        // outlive it.
        event->ignore();
        return;
    }
    // Form_Unload: the selection is dropped and the dependent windows close before the frame.
    AddPartsFile_Clear();
    if (lst_) {
        lst_->close();
    }
    CloseEnlarged();
    event->accept();
    emit unloaded();
}

} // namespace partsmgr
