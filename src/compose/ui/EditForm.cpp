#include "compose/ui/EditForm.h"

#include "common/DataFiles.h"
#include "common/PartsTable.h"
#include "compose/PortraitChangeCheck.h"
#include "compose/ui/CanvasPopupMenus.h"
#include "compose/ui/CanvasSelection.h"
#include "compose/ui/Character.h"
#include "frame/DecodeError.h"
#include "frame/DrawPortrait.h"
#include "frame/EditWindowPlace.h"
#include "frame/History.h"
#include "frame/LoadPartImages.h"
#include "frame/PortraitDocument.h"
#include "frame/PortraitSaving.h"
#include "frame/ui/MainForm.h"
#include "frame/ui/WindowRegistry.h"
#include "platform/data/PictureCodec.h"
#include "platform/system/DialogService.h"
#include "platform/system/Twips.h"
#include "platform/ui/DialogFrameHints.h"
#include "platform/ui/FramePlace.h"
#include "platform/ui/ImageControl.h"
#include "platform/ui/TaskbarHint.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QToolBar>

namespace compose {

namespace {

const QString kUntitledCaption = QStringLiteral("似顔絵作成ｳｨﾝﾄﾞｳ");

// The window's outer height holds the canvas and 27 pixels of frame; on screen the frame is
// the window manager's, so the widget itself is the canvas.
constexpr int kFramePixels = 27;
constexpr int kLoadWidthPixels = 300;
constexpr int kLoadHeightPixels = 327;
// Below this outer height the canvas keeps a sliver of 30 twips.
constexpr int kLowestFullHeightTwips = 400;
constexpr int kSliverTwips = 30;

} // namespace

EditForm* LoadedEditForm(const frame::WindowRegistry& registry) {
    return qobject_cast<EditForm*>(registry.Find(frame::kEditFormName));
}

EditForm::EditForm(frame::PelmoraSession& session, frame::MainForm* mainForm)
    : QWidget(mainForm, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                            Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      session_(session), mainForm_(mainForm) {
    setObjectName(frame::kEditFormName);
    platform::KeepOutOfTaskbar(*this);
    platform::KeepDialogFrame(*this, platform::CloseBox::Shown);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kUntitledCaption);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    Lead_view = new platform::ImageControl(this);
    Lead_view->setObjectName(QStringLiteral("Lead_view"));
    canvasSelection_ =
        std::make_unique<CanvasSelection>(*Lead_view, session_.Portrait, Pictures, *this, *this);
    popups_ = new CanvasPopupMenus(this, *canvasSelection_, session_.Portrait.Parts_Big);
    CanvasSelection* selection = canvasSelection_.get();
    connect(Lead_view, &platform::ImageControl::MouseDown, this,
            [selection](int b, int s, double x, double y) { selection->Lead_view_MouseDown(b, s, x, y); });
    connect(Lead_view, &platform::ImageControl::MouseMove, this,
            [selection](int b, int s, double x, double y) { selection->Lead_view_MouseMove(b, s, x, y); });
    connect(Lead_view, &platform::ImageControl::MouseUp, this,
            [selection](int b, int s, double x, double y) { selection->Lead_view_MouseUp(b, s, x, y); });
    session_.Registry.Register(this);
    // Only while loaded: an unloaded window waiting for its deletion keeps no place.
    connect(mainForm_, &frame::MainForm::placeChanged, this, [this] {
        if (LoadedEditForm(session_.Registry) == this) {
            PlaceEditWindow();
        }
    });
}

EditForm::~EditForm() = default;

void EditForm::Form_Load() {
    frame::SharedState& shared = session_;
    if (!data_.Shown([this] { OpenPartsDatabase(); })) {
        return;
    }
    ResizeEditWindow(platform::PixelsToTwips(kLoadWidthPixels), platform::PixelsToTwips(kLoadHeightPixels));
    PlaceEditWindow();
    mainForm_->Enter(frame::MenuSituation::CompositionLoaded);
    Lead_view->hide();
    frame::FillFileTypeTables(shared.FileTypes);
    const QScreen* screen = QGuiApplication::primaryScreen();
    session_.CompositionWindowLoaded(screen && screen->depth() < 9);
    const QString& name = shared.Document.PortraitFileName;
    setWindowTitle(name.isEmpty() ? kUntitledCaption : name);
    frame::ResetHistory(shared.History);
}

void EditForm::OpenPartsDatabase() {
    DPeople.SetDatabaseName(common::PartsDatabasePath(session_.Document.AppPath));
    DPeople.SetRecordSource(QString::fromLatin1(common::kAllRowsSource));
    DPeople.Refresh();
}

void EditForm::Form_Activate() {
    session_.SetActiveDocumentWindow(this);
    mainForm_->Enter(frame::MenuSituation::CompositionActive);
}

bool EditForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        Form_Activate();
    }
    return QWidget::event(event);
}

void EditForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void EditForm::Form_Resize() {
    const int outerTwips = EditWindowHeight();
    const int canvasTwips = outerTwips < kLowestFullHeightTwips
                                ? kSliverTwips
                                : outerTwips - platform::PixelsToTwips(kFramePixels);
    Lead_view->setGeometry(0, 0, width(), platform::TwipsToPixels(canvasTwips));
    mainForm_->SetStatusText(3, QStringLiteral("%1×%2").arg(QString::number(Lead_view->ScaleWidth()),
                                                            QString::number(Lead_view->ScaleHeight())));
}

void EditForm::LoadPartImages() {
    frame::SharedState& shared = session_;
    data_.Shown([&] {
        const auto error = frame::LoadPartImages(shared.Portrait, shared.Document, Pictures, DPeople, *this,
                                                 frame::PartsShownBefore(shared.History));
        if (error) {
            ShowError(frame::ImagingErrorMessage(error));
        }
    });
}

void EditForm::DrawPortrait() {
    frame::DrawPortrait(session_.Portrait, session_.Windows, Pictures, DPeople, Base, *this,
                        {.layers = &Layers});
}

void EditForm::PlaceEditWindow() {
    frame::PlaceEditWindow(session_.Windows, *this);
}

void EditForm::ShowError(const QString& text) {
    platform::Dialogs().Message(this, text, QString(), platform::MsgButtons::Ok,
                                platform::MsgIcon::Exclamation);
}

void EditForm::closeEvent(QCloseEvent* event) {
    if (session_.Document.ExportReopen != 1 && !SaveBeforeClosing()) {
        event->ignore();
        return;
    }
    TearDown();
    event->accept();
}

bool EditForm::SaveBeforeClosing() {
    frame::SharedState& shared = session_;
    const QString name = shared.Document.PortraitFileName;
    if (name.isEmpty()) {
        return frame::AutosaveBeforeClosing(shared.Portrait, shared.Document.AppPath, this);
    }
    if (!PortraitDiffersFromDocument(shared.Portrait, name)) {
        return true;
    }
    const platform::MsgAnswer answer =
        platform::Dialogs().Message(this, QStringLiteral("保存しますか？\r\n") + windowTitle(), QString(),
                                    platform::MsgButtons::YesNoCancel, platform::MsgIcon::Question);
    if (answer == platform::MsgAnswer::Cancel) {
        return false;
    }
    return answer != platform::MsgAnswer::Yes || frame::SavePortraitReporting(shared.Portrait, name, this);
}

void EditForm::TearDown() {
    frame::MainForm& main = *mainForm_;
    session_.Registry.UnloadNamed(QStringLiteral("SelectForm"));
    session_.Registry.UnloadNamed(QStringLiteral("PartsPos"));
    main.Enter(frame::MenuSituation::CompositionClosed);
    session_.CompositionWindowClosed();
    main.UnloadFigurePositionWindow();
}

bool EditForm::IsFigurePositionMenuEnabled() const {
    return mainForm_->IsFigurePositionMenuEnabled();
}

void EditForm::DisableFigurePositionMenu() {
    mainForm_->DisableFigurePositionMenu();
}

void EditForm::UnloadFigurePositionWindow() {
    mainForm_->UnloadFigurePositionWindow();
}

void EditForm::EnableFigurePositionMenu(int checkedMode) {
    mainForm_->EnableFigurePositionMenu(checkedMode);
}

void EditForm::SetCanvasVisible(bool visible) {
    Lead_view->setVisible(visible);
}

void EditForm::SetCanvasPicture(const platform::Picture& canvas) {
    Lead_view->SetBitmap(canvas);
}

void EditForm::EndCanvasSelection() {
    canvasSelection_->EndCanvasSelection();
}

void EditForm::ResizeEditWindow(int widthTwips, int heightTwips) {
    setFixedSize(platform::TwipsToPixels(widthTwips),
                 std::max(0, platform::TwipsToPixels(heightTwips) - kFramePixels));
}

frame::MainWindowGeometry EditForm::MainWindowPlace() const {
    return mainForm_->Geometry();
}

void EditForm::MoveEditWindow(const frame::EditWindowPlace& place) {
    platform::PlaceFrameAt(*this,
                           QPoint(platform::TwipsToPixels(place.left), platform::TwipsToPixels(place.top)));
}

void EditForm::DrawStamps() {
    Disp_Character(session_);
}

void EditForm::PushHistory() {
    frame::PushHistory(session_.Portrait, session_.History, *this);
}

int EditForm::EditWindowWidth() const {
    return platform::PixelsToTwips(width());
}

int EditForm::EditWindowHeight() const {
    return platform::PixelsToTwips(height() + kFramePixels);
}

// The composition leaves the parts database on its header row, whose picture is the blank base.
platform::Picture EditForm::DragImageBase() {
    platform::Picture base;
    // Silent: the drag image then reports the missing picture.
    data_.Silent([&] { base = platform::DecodePicture(DPeople.Recordset().Field(u"photo_main").ToBytes()); });
    return base;
}

void EditForm::ShowPartPopup() {
    popups_->ShowPartPopup();
}

void EditForm::ShowEmptySpotPopup() {
    popups_->ShowEmptySpotPopup();
}

void EditForm::ReportImagingError(platform::ImagingError error) {
    ShowError(frame::ImagingErrorMessage(error));
}

} // namespace compose
