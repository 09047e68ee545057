/*
 * Shows the composed portrait and connects the canvas, its mouse selection, the popups and the
 * text stamps with the session. The composer's signals drive the display: a start hides the canvas
 * and ends the selection, a new canvas size resizes and places the window, and the outcome brings
 * back either the new picture with its stamps or the old one with a message. It is also the host
 * that CanvasSelection calls for popups, stamp drawing and error messages. Closing first settles
 * whether the portrait is saved and only then takes the composition down.
 */
#include "compose/ui/EditForm.h"

#include "compose/PortraitChangeCheck.h"
#include "compose/ui/CanvasPopupMenus.h"
#include "compose/ui/CanvasSelection.h"
#include "compose/ui/Character.h"
#include "compose/ui/StampPainting.h"
#include "frame/document/DecodeError.h"
#include "frame/document/PortraitDocument.h"
#include "frame/ui/MainForm.h"
#include "frame/ui/PortraitSaving.h"
#include "frame/ui/WindowRegistry.h"
#include "platform/system/Twips.h"
#include "platform/ui/DialogFrameHints.h"
#include "platform/ui/DialogService.h"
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

// The window's outer height holds the canvas and 27 pixels of frame.
constexpr int kFramePixels = 27;
// Below this outer height the canvas keeps a sliver of 30 twips.
constexpr int kLowestFullHeightTwips = 400;
constexpr int kSliverTwips = 30;

} // namespace

// Null when no window is registered under the name or the registered one is of another type.
EditForm* LoadedEditForm(const frame::WindowRegistry& registry) {
    return qobject_cast<EditForm*>(registry.Find(frame::kEditFormName));
}

// Creation order matters: the canvas comes before the selection that refers to it, the selection
// before the popups that call it, and the composer's signals are connected last, when everything
// they touch exists.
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
    canvasSelection_ = std::make_unique<CanvasSelection>(*Lead_view, session_, *this);
    // The popups keep a reference to this part table, not a copy, so they see the portrait's
    // changes without being told.
    popups_ = new CanvasPopupMenus(this, *canvasSelection_, session_.Portrait().Parts_Big);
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
    FollowComposition();
}

// Defined here, where CanvasSelection is a complete type, as the deletion of canvasSelection_
// requires.
EditForm::~EditForm() = default;

// The session's and the composer's signals are joined to this window here; TearDown cuts them
// again.
void EditForm::FollowComposition() {
    const frame::Composer* composition = &session_.Composition();
    connect(composition, &frame::Composer::compositionStarted, this, [this] {
        Lead_view->hide();
        // This is where a move, a resize or a popup command finally loses its leftovers: the
        // frame, the floating piece and the picked state belong to the picture about to be
        // replaced.
        canvasSelection_->EndCanvasSelection();
    });
    connect(composition, &frame::Composer::canvasSized, this, [this] {
        TakeWindowSize();
        PlaceEditWindow();
    });
    connect(composition, &frame::Composer::composed, this, &EditForm::ShowComposed);
    connect(composition, &frame::Composer::compositionFailed, this, &EditForm::ShowCompositionFailure);
    connect(composition, &frame::Composer::partsLoadFailed, this, &EditForm::ShowError);
    // A restored portrait may bring another window size; the window takes it but is not placed
    // anew.
    connect(&session_, &frame::SessionModel::portraitRestored, this, &EditForm::TakeWindowSize);
    connect(&session_, &frame::SessionModel::compositionNamed, this, &EditForm::ShowDocumentName);
}

void EditForm::ShowDocumentName(const QString& name) {
    setWindowTitle(name.isEmpty() ? kUntitledCaption : name);
}

void EditForm::Form_Load() {
    // On false the load stops here: no size is taken, the menus stay as they are and the session
    // is not told of a loaded window.
    if (!data_.Shown([this] { session_.Composition().Open(session_.Document().AppPath); })) {
        return;
    }
    TakeWindowSize();
    PlaceEditWindow();
    mainForm_->Enter(frame::MenuSituation::CompositionLoaded);
    // The canvas stays hidden until a composition ends and ShowComposed or ShowCompositionFailure
    // shows it.
    Lead_view->hide();
    const QScreen* screen = QGuiApplication::primaryScreen();
    // True for screens of at most 8 bits per pixel, that is up to 256 colours; 24 bits, or no
    // screen at all, gives false.
    session_.CompositionWindowLoaded(screen && screen->depth() < 9);
}

void EditForm::Form_Activate() {
    session_.SetActiveDocumentWindow(this);
    mainForm_->Enter(frame::MenuSituation::CompositionActive);
}

// Reports the activation to the session and the main window's menus, then lets QWidget handle the
// event as usual.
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

// Fits the canvas to the window. OuterHeightTwips adds the 27 frame pixels and the subtraction
// takes them off again, so a client area 300 pixels high counts as 327 outside and gives a canvas
// of 300.
void EditForm::Form_Resize() {
    const int outerTwips = OuterHeightTwips();
    const int canvasTwips = outerTwips < kLowestFullHeightTwips
                                ? kSliverTwips
                                : outerTwips - platform::PixelsToTwips(kFramePixels);
    Lead_view->setGeometry(0, 0, width(), platform::TwipsToPixels(canvasTwips));
    // Read after setGeometry, so that the status text carries the new size, for example 400×300.
    mainForm_->SetStatusText(3, QStringLiteral("%1×%2").arg(QString::number(Lead_view->ScaleWidth()),
                                                            QString::number(Lead_view->ScaleHeight())));
}

// The session works out the place from the main window's geometry, so this runs again whenever the
// main window reports a new place.
void EditForm::PlaceEditWindow() {
    const frame::EditWindowPlace place = session_.PlaceCompositionWindow(mainForm_->Geometry());
    platform::PlaceFrameAt(*this,
                           QPoint(platform::TwipsToPixels(place.left), platform::TwipsToPixels(place.top)));
}

// The session stores the outer height in twips, while setFixedSize wants the client area: a stored
// height worth 427 pixels gives 400. The lower bound of 0 keeps a height smaller than the frame
// from turning negative. A changed size leads on to Form_Resize, which fits the canvas.
void EditForm::TakeWindowSize() {
    const frame::WindowState& windows = session_.Windows();
    setFixedSize(platform::TwipsToPixels(windows.EditWindowWidth),
                 std::max(0, platform::TwipsToPixels(windows.EditWindowHeight) - kFramePixels));
}

// Adds back what TakeWindowSize takes off, so both must use the same kFramePixels.
int EditForm::OuterHeightTwips() const {
    return platform::PixelsToTwips(height() + kFramePixels);
}

// The picture is set before the canvas is shown, so the previous one does not reappear first. The
// stamps go over the picture, not into it, using the layout the portrait already holds.
void EditForm::ShowComposed(const platform::Picture& canvas) {
    Lead_view->SetBitmap(canvas);
    Lead_view->show();
    PaintStamps(session_.Portrait().Stamps, *Lead_view, false);
}

// The canvas shows again with its last picture.
void EditForm::ShowCompositionFailure(const QString& text) {
    Lead_view->show();
    platform::Dialogs().Message(nullptr, text, QString(), platform::MsgButtons::Ok,
                                platform::MsgIcon::Exclamation);
}

void EditForm::ShowError(const QString& text) {
    platform::Dialogs().Message(this, text, QString(), platform::MsgButtons::Ok,
                                platform::MsgIcon::Exclamation);
}

// Ignoring the event keeps the window open with nothing torn down. With ExportReopen at 1 the save
// step is skipped altogether, since the left test decides first.
void EditForm::closeEvent(QCloseEvent* event) {
    if (session_.Document().ExportReopen != 1 && !SaveBeforeClosing()) {
        event->ignore();
        return;
    }
    TearDown();
    event->accept();
}

// Returns true when closing may go on. A portrait without a file name is left to the autosave, and
// one that matches its file closes without a question.
bool EditForm::SaveBeforeClosing() {
    const QString name = session_.Document().PortraitFileName;
    if (name.isEmpty()) {
        return frame::AutosaveBeforeClosing(session_, this);
    }
    if (!PortraitDiffersFromDocument(session_.Portrait(), name)) {
        return true;
    }
    const platform::MsgAnswer answer =
        platform::Dialogs().Message(this, QStringLiteral("保存しますか？\r\n") + windowTitle(), QString(),
                                    platform::MsgButtons::YesNoCancel, platform::MsgIcon::Question);
    if (answer == platform::MsgAnswer::Cancel) {
        return false;
    }
    // No closes without saving. Yes closes only if the save succeeds, so a failed save keeps the
    // window and the unsaved portrait.
    return answer != platform::MsgAnswer::Yes || frame::SavePortraitReporting(session_, name, this);
}

// Runs only once the save question is settled, because it closes the composition. The dependent
// windows go first, then the session is told, then the composer closes. The link to the main
// window stays; its handler checks the registry instead.
void EditForm::TearDown() {
    frame::MainForm& main = *mainForm_;
    session_.Registry.UnloadNamed(QStringLiteral("SelectForm"));
    session_.Registry.UnloadNamed(QStringLiteral("PartsPos"));
    main.Enter(frame::MenuSituation::CompositionClosed);
    session_.CompositionWindowClosed();
    main.UnloadFigurePositionWindow();
    // An unloaded window waiting for its deletion follows the composition and the session no more.
    session_.Composition().Close();
    disconnect(&session_.Composition(), nullptr, this, nullptr);
    disconnect(&session_, nullptr, this, nullptr);
}

void EditForm::DrawStamps() {
    LayOutAndPaintStamps(false);
}

// Unlike DrawStamps, this puts the stamps into the canvas bitmap itself, where they become part of
// the picture.
void EditForm::BurnStamps() {
    LayOutAndPaintStamps(true);
}

void EditForm::LayOutAndPaintStamps(bool intoBitmap) {
    // The layout must precede the painting, which reads the stamps from the portrait. It also
    // makes an open text-stamp window refresh its box.
    session_.Composition().LayOutStamps();
    PaintStamps(session_.Portrait().Stamps, *Lead_view, intoBitmap);
}

// Supplies the blank base on which CanvasSelection has the drag image of a picked part built.
platform::Picture EditForm::DragImageBase() {
    return session_.Composition().BlankBase();
}

void EditForm::ShowPartPopup() {
    popups_->ShowPartPopup();
}

void EditForm::ShowEmptySpotPopup() {
    popups_->ShowEmptySpotPopup();
}

// Called when a part was hit but its drag image could not be built; the part then stays unpicked.
void EditForm::ReportImagingError(platform::ImagingError error) {
    ShowError(frame::ImagingErrorMessage(error));
}

} // namespace compose
