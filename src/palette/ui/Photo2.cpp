/*
 * Runs the user-image dialog as two states, browsing and adding, over one recordset whose current
 * row feeds both previews. Form_Load opens the database and binds the previews, and a short timer
 * then shows the first image. While browsing, the scroll bar's value is the row index; while
 * adding, the bar is locked and its value remembers which image to return to. Code that moves the
 * cursor must therefore keep the bar in step, with its signals blocked where the move is made
 * directly.
 */
#include "palette/ui/Photo2.h"

#include "common/DataFiles.h"
#include "common/PartsTable.h"
#include "frame/document/DecodeError.h"
#include "frame/ui/FileChoice.h"
#include "frame/ui/MainForm.h"
#include "frame/ui/WindowRegistry.h"
#include "palette/UserImagePreview.h"
#include "palette/UserImageRecords.h"
#include "platform/picture/ImageFile.h"
#include "platform/system/MousePointer.h"
#include "platform/system/Twips.h"
#include "platform/ui/DialogFrameHints.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/ImageControl.h"
#include "platform/ui/TaskbarHint.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace palette {

namespace {

constexpr int kBrowseMode = 0;
constexpr int kAddingMode = 1;
constexpr int kPreviewWidthTwips = 3105;
constexpr int kPreviewHeightTwips = 2325;

QPushButton* AddButton(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                       int width = 1215) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(platform::TwipsRect(left, top, width, 375));
    return button;
}

// The box is read-only, so its text comes from the row shown or from a chosen file, not from
// typing.
QLineEdit* AddPathBox(QWidget* parent, const QString& name, const QString& caption, int top) {
    auto* label = new QLabel(caption, parent);
    label->setGeometry(platform::TwipsRect(120, top + 45, 840, 285));
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setGeometry(platform::TwipsRect(960, top, 2880, 330));
    return box;
}

} // namespace

Photo2::Photo2(frame::PelmoraSession& session, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), session_(session) {
    setObjectName(QStringLiteral("Photo2"));
    platform::KeepOutOfTaskbar(*this);
    platform::KeepDialogFrame(*this, platform::CloseBox::Shown);
    // Qt deletes the dialog once it has closed, so it must be created with new and not used after
    // exec() returns.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("ｲﾒｰｼﾞ登録"));
    setFixedSize(platform::TwipsToPixels(8265), platform::TwipsToPixels(5505));
    QPalette lilac = palette();
    lilac.setColor(QPalette::Window, QColor(192, 192, 255));
    setPalette(lilac);
    setAutoFillBackground(true);
    BuildPreviews();
    BuildButtons();
    session_.Registry.Register(this);
}

void Photo2::BuildPreviews() {
    Lead4 = new platform::ImageControl(this);
    Lead4->setObjectName(QStringLiteral("Lead4"));
    Lead4->setGeometry(platform::TwipsRect(0, 0, kPreviewWidthTwips, kPreviewHeightTwips));
    Lead5 = new platform::ImageControl(this);
    Lead5->setObjectName(QStringLiteral("Lead5"));
    Lead5->setGeometry(
        platform::TwipsRect(0, kPreviewHeightTwips + 60, kPreviewWidthTwips, kPreviewHeightTwips));
    // Whatever sets a bitmap, a row change, a chosen file or the blank picture, the fitting is
    // done in this one handler.
    for (platform::ImageControl* preview : {Lead4, Lead5}) {
        connect(preview, &platform::ImageControl::Change, this,
                [this, preview] { FitImagePreview(*preview); });
    }
    Hsb = new QScrollBar(Qt::Horizontal, this);
    Hsb->setObjectName(QStringLiteral("Hsb"));
    Hsb->setGeometry(platform::TwipsRect(0, 2 * kPreviewHeightTwips + 120, kPreviewWidthTwips, 255));
    // With an empty range Hsb_Change does nothing; Timer1_Timer sets the real range once the rows
    // can be counted.
    Hsb->setRange(0, 0);
    connect(Hsb, &QScrollBar::valueChanged, this, &Photo2::Hsb_Change);
}

void Photo2::BuildButtons() {
    auto* addDelete = new QGroupBox(QStringLiteral("ｲﾒｰｼﾞ追加・削除"), this);
    addDelete->setObjectName(QStringLiteral("Frame3"));
    addDelete->setGeometry(platform::TwipsRect(3240, 120, 4860, 855));
    Command1 = AddButton(addDelete, QStringLiteral("Command1"), QStringLiteral("ｲﾒｰｼﾞ追加"), 360, 360, 1815);
    Command2 = AddButton(addDelete, QStringLiteral("Command2"), QStringLiteral("ｲﾒｰｼﾞ削除"), 2520, 360, 1815);
    auto* info = new QGroupBox(QStringLiteral("ｲﾒｰｼﾞ情報"), this);
    info->setObjectName(QStringLiteral("Frame2"));
    info->setGeometry(platform::TwipsRect(3240, 1200, 4860, 2760));
    Cwho_main = AddPathBox(info, QStringLiteral("Cwho_main"), QStringLiteral("メイン："), 480);
    Cwho_main->setToolTip(QStringLiteral("ｲﾒｰｼﾞ名+ｲﾒｰｼﾞ番号+main/mask"));
    Cwho_mask = AddPathBox(info, QStringLiteral("Cwho_mask"), QStringLiteral("マスク："), 1080);
    Command4 = AddButton(info, QStringLiteral("Command4"), QStringLiteral("参照"), 3960, 480, 735);
    Command5 = AddButton(info, QStringLiteral("Command5"), QStringLiteral("参照"), 3960, 1080, 735);
    Command6 = AddButton(info, QStringLiteral("Command6"), QStringLiteral("OK"), 1080, 2040);
    Command7 = AddButton(info, QStringLiteral("Command7"), QStringLiteral("キャンセル"), 2640, 2040);
    Command3 = AddButton(this, QStringLiteral("Command3"), QStringLiteral("閉じる"), 6840, 4560);
    // The design state, kept until the first display finds images.
    Command4->setEnabled(false);
    Command5->setEnabled(false);
    Command6->hide();
    Command7->hide();
    connect(Command1, &QPushButton::clicked, this, &Photo2::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Photo2::Command2_Click);
    // Closing by this button goes through reject() and so reaches done(), where the main window is
    // told.
    connect(Command3, &QPushButton::clicked, this, &Photo2::reject);
    connect(Command4, &QPushButton::clicked, this, &Photo2::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Photo2::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &Photo2::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &Photo2::Command7_Click);
}

// The previews show the current row's pictures; they are only shown, never written back.
void Photo2::BindPreview(const QString& field, platform::ImageControl* preview) {
    // Both functions of the binding share this picture, and their shared ownership keeps it alive
    // after BindPreview returns. The reading side hands back the picture last received from the
    // row.
    auto shown = std::make_shared<platform::Picture>();
    Dpeople.BindPicture({field,
                         [shown] { return *shown; },
                         [shown, preview](const platform::Picture& picture) {
                             *shown = picture;
                             preview->SetBitmap(picture);
                         },
                         {},
                         preview});
}

// The blank picture is prepared before the database is opened, because the failure branch already
// needs it for both previews.
void Photo2::Form_Load() {
    const QString appPath = session_.Document().AppPath;
    {
        const platform::HourglassPointer hourglass;
        const QString blankPath = common::AppFile(appPath, QStringLiteral("format.bmp"));
        // Without the blank picture the previews stay empty, which shows the user no image either.
        if (platform::Load(blankPath, 0, 0, 1, blank_)) {
            static_cast<void>(blank_.CreateBlank(Lead4->width(), Lead4->height(), 24));
        }
        // The picture is filled with the button colour whether it was loaded or created, so only
        // its size and depth matter.
        static_cast<void>(blank_.Fill(palette().color(QPalette::Button).rgb()));
        Dpeople.SetDatabaseName(
            common::AppFile(appPath, QString::fromLatin1(common::kUserImagesDatabaseFile)));
        const bool opened = data_.Shown(
            [this] {
                Dpeople.SetRecordSource(QString::fromLatin1(common::kUserImagesSource));
                Dpeople.Refresh();
            },
            [this] {
                // Without its database the dialog can only be closed.
                Command1->setEnabled(false);
                Command2->setEnabled(false);
                ShowBlank(*Lead4);
                ShowBlank(*Lead5);
            });
        // Leaving here means that no preview is bound and the timer is not started, so the buttons
        // disabled above stay disabled.
        if (!opened) {
            return;
        }
        BindPreview(QStringLiteral("photo_main"), Lead4);
        BindPreview(QStringLiteral("photo_mask"), Lead5);
    }
    // The timer fires from the event loop, so the first rows are shown after Form_Load has
    // returned and its hourglass has gone.
    QTimer::singleShot(1, this, &Photo2::Timer1_Timer);
}

void Photo2::Timer1_Timer() {
    const platform::HourglassPointer hourglass;
    SetPreviewsVisible(false);
    if (HasRows()) {
        platform::Recordset& rows = Dpeople.Recordset();
        rows.MoveLast();
        // The bar counts from 0, so four images give the range 0 to 3. Raising the maximum leaves
        // the value at 0 and emits no valueChanged; the first row is shown directly below.
        Hsb->setMaximum(rows.RecordCount() - 1);
        rows.MoveFirst();
        ShowImageRecord();
        SetImageEditMode(kBrowseMode);
    }
    SetPreviewsVisible(true);
}

bool Photo2::HasRows() {
    // The open test comes first, so the recordset is not asked for while the database is closed.
    return Dpeople.IsOpen() && Dpeople.Recordset().RecordCount() > 0;
}

void Photo2::SetPreviewsVisible(bool visible) {
    Lead4->setVisible(visible);
    Lead5->setVisible(visible);
}

void Photo2::ShowBlank(platform::ImageControl& preview) {
    preview.SetBitmap(blank_);
}

// An empty preview shows the blank picture, which arrives through this same handler.
void Photo2::FitImagePreview(platform::ImageControl& preview) {
    // An empty preview has no size to fit, and PreviewRect divides by the bitmap's height or
    // width. The blank picture is set instead, and the resulting change brings it back here to be
    // fitted.
    if (!preview.HasBitmap()) {
        // A null blank would leave the preview empty and could call this handler again without
        // end.
        if (!blank_.IsNull()) {
            ShowBlank(preview);
        }
        return;
    }
    const QRect place = PreviewRect(preview.ScaleWidth(), preview.ScaleHeight(), preview.BitmapWidth(),
                                    preview.BitmapHeight());
    preview.SetDisplayRect(place.left(), place.top(), place.width(), place.height());
    preview.SetDisplayClipRect(place.left(), place.top(), place.width(), place.height());
    preview.ForceRepaint();
}

void Photo2::ShowImageRecord() {
    const platform::HourglassPointer hourglass;
    // A closed database is treated like an empty one: the number and both paths are cleared.
    platform::Recordset* rows = Dpeople.IsOpen() ? &Dpeople.Recordset() : nullptr;
    if (rows && rows->RecordCount() > 0 && rows->HasValues()) {
        Text5 = rows->Field(u"FileNo").ToText();
        Cwho_main->setText(rows->Field(u"who_main").ToText());
        Cwho_mask->setText(rows->Field(u"who_mask").ToText());
    } else {
        Text5.clear();
        Cwho_main->clear();
        Cwho_mask->clear();
    }
}

// Browsing is held while an image is being added, so the pending number and files stay
// with the image they were chosen for.
void Photo2::SetImageEditMode(int mode) {
    const bool adding = mode == kAddingMode;
    Command1->setEnabled(!adding);
    // Deleting also needs a row, so this has to be called again after the number of rows changes.
    Command2->setEnabled(!adding && HasRows());
    Command4->setEnabled(adding);
    Command5->setEnabled(adding);
    Command6->setVisible(adding);
    Command7->setVisible(adding);
    Hsb->setEnabled(!adding);
}

void Photo2::Hsb_Change() {
    // A maximum of 0 means one image at most, so there is no other row to scroll to.
    if (Hsb->maximum() <= 0) {
        return;
    }
    ShowImageAt(Hsb->value());
}

void Photo2::ShowImageAt(int index) {
    {
        const platform::HourglassPointer hourglass;
        SetPreviewsVisible(false);
        platform::Recordset& rows = Dpeople.Recordset();
        // The index counts from the first row, so the cursor goes there before the relative move:
        // index 0 stays on the first row, index 3 reaches the fourth.
        rows.MoveFirst();
        rows.Move(index);
        SetPreviewsVisible(true);
    }
    ShowImageRecord();
}

void Photo2::Command1_Click() {
    SetImageEditMode(kAddingMode);
    SetPreviewsVisible(false);
    int number = 1;
    // Silent: a database that cannot be read numbers from 1; storing reports nothing either.
    data_.Silent([&] { number = NextImageNumber(Dpeople.Recordset()); });
    ShowBlank(*Lead4);
    ShowBlank(*Lead5);
    SetPreviewsVisible(true);
    Cwho_main->clear();
    Cwho_mask->clear();
    Text5 = QString::number(number);
}

QString Photo2::SelectImageFile() {
    platform::FileDialogRequest request;
    request.title = QStringLiteral("Open File");
    request.types = {
        {QStringLiteral("Grapics"),
         QStringLiteral("*.cmp *.jpg *.jff *.jtf *.bmp *.tif *.tga *.pcx *.cal *.mac *.img *.msp "
                        "*.wpg *.ras *.pct *.pcd *.eps *.wmf")}};
    const std::optional<platform::FileDialogAnswer> answer = frame::ChooseFileToOpen(this, request);
    // A cancelled dialog gives an empty path, which ChooseFile takes as no choice.
    return answer ? answer->path : QString();
}

void Photo2::Command4_Click() {
    ChooseFile(*Cwho_main, *Lead4);
}

void Photo2::Command5_Click() {
    ChooseFile(*Cwho_mask, *Lead5);
}

// A path stays in the box only if its file loaded and fits the canvas, and Command6_Click relies
// on that. Registration reads the file again from this path, so the picture loaded here serves
// only for the preview and the size check.
void Photo2::ChooseFile(QLineEdit& path, platform::ImageControl& preview) {
    path.setText(SelectImageFile());
    if (path.text().isEmpty()) {
        return;
    }
    platform::Picture picture;
    const auto error = platform::Load(path.text(), 0, 0, 1, picture);
    if (!error) {
        preview.SetBitmap(picture);
        // A 575 x 395 picture is accepted, one of 576 x 395 is not. A refused picture stays
        // visible behind the message and is replaced by the blank afterwards.
        if (FitsLargestCanvas(picture)) {
            return;
        }
        ShowMessage(QStringLiteral("似顔絵作成ウインドウに表示しきれないサイズです。\r"
                                   "575×395ピクセル以下の画像を選択して下さい。"));
    } else {
        ShowMessage(frame::ImagingErrorMessage(error));
    }
    ShowBlank(preview);
    path.clear();
}

void Photo2::Command6_Click() {
    if (Text5.isEmpty()) {
        ShowMessage(QStringLiteral("イメージ番号　未入力"));
        return;
    }
    // Both files are required, since each image is stored as a main picture with its mask.
    if (Cwho_main->text().isEmpty() || Cwho_mask->text().isEmpty()) {
        ShowMessage(QStringLiteral("ファイル未指定"));
        return;
    }
    RegisterImage();
    SetImageEditMode(kBrowseMode);
}

// A failure writes nothing and says nothing; the dialog goes back to the image it showed.
void Photo2::RegisterImage() {
    // Stays false both when the database fails inside the silent call and when a picture file
    // cannot be loaded, so the two failures take the same way out below.
    bool registered = false;
    {
        const platform::HourglassPointer hourglass;
        SetPreviewsVisible(false);
        // Silent, as every failure of the registration is.
        data_.Silent([&] {
            // The result is an error value, so its negation means success.
            registered =
                !palette::RegisterUserImage(Dpeople, Text5.toInt(), Cwho_main->text(), Cwho_mask->text());
        });
        if (registered) {
            platform::Recordset& rows = Dpeople.Recordset();
            // Without the blocker, setValue would run Hsb_Change and move the cursor in the middle
            // of this update. The new image has the highest number, so its row is the last and
            // matches the bar's maximum: a fourth image gives maximum and value 3.
            const QSignalBlocker quiet(Hsb);
            Hsb->setMaximum(rows.RecordCount() - 1);
            Hsb->setValue(Hsb->maximum());
            rows.MoveLast();
        }
        SetPreviewsVisible(true);
    }
    // The block above has ended, so the hourglass is gone and the previews are visible before a
    // message waits for the user.
    if (!registered) {
        Command7_Click();
        return;
    }
    ShowMessage(QStringLiteral("登録しました。"));
    ShowImageRecord();
}

void Photo2::Command7_Click() {
    if (HasRows()) {
        // The bar was locked while adding, so its value still names the image shown before. The
        // cursor may since have moved to the last row, and this brings it back along with the
        // previews and texts.
        ShowImageAt(Hsb->value());
    } else {
        ShowBlank(*Lead4);
        ShowBlank(*Lead5);
        ShowImageRecord();
    }
    SetImageEditMode(kBrowseMode);
}

void Photo2::Command2_Click() {
    // Silent: a refused deletion leaves the dialog as it was, the image still shown.
    const bool deleted = data_.Silent([this] {
        const platform::HourglassPointer hourglass;
        DeleteUserImage(Dpeople);
    });
    if (!deleted) {
        return;
    }
    SetPreviewsVisible(false);
    if (HasRows()) {
        // Lowering the maximum can pull the value down and emit valueChanged: with four images and
        // the last one shown, the value would drop from 3 to 2. Blocked, the bar and the cursor
        // both go to the first row.
        const QSignalBlocker quiet(Hsb);
        Hsb->setMaximum(Dpeople.Recordset().RecordCount() - 1);
        Hsb->setValue(0);
        Dpeople.Recordset().MoveFirst();
    }
    SetPreviewsVisible(true);
    ShowMessage(QStringLiteral("削除しました。"));
    ShowImageRecord();
    // Checks the rows again, so the delete button goes off once the last image is gone.
    SetImageEditMode(kBrowseMode);
}

void Photo2::ShowMessage(const QString& text) {
    platform::Dialogs().Message(this, text, QString(), platform::MsgButtons::Ok, platform::MsgIcon::None);
}

void Photo2::done(int result) {
    if (auto* main = qobject_cast<frame::MainForm*>(parentWidget())) {
        // The main window is told before the base class finishes closing. An owner of another type
        // is passed over.
        main->Enter(frame::MenuSituation::UserImageDialogClosed);
    }
    QDialog::done(result);
}

void ShowUserImageDialog(frame::PelmoraSession& session) {
    auto* main = session.MainWindow();
    if (!main) {
        return;
    }
    auto* dialog = new Photo2(session, main);
    // Form_Load has to come before exec(), which returns only when the dialog closes. The dialog
    // is shown even if the database could not be opened, so that the user can close it.
    dialog->Form_Load();
    dialog->exec();
}

} // namespace palette
