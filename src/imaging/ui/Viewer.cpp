/*
 * Runs an image window from opening to closing. The constructor takes a handle and ties the image
 * control to the document, Form_Load enters that handle in the session's child list and places the
 * window, InitTheForm sizes it from the file's header, and LoadPicture fills the document, whose
 * change signal updates the control. Closing asks about unsaved changes, then Form_Unload takes
 * the handle out again, so it relies on Form_Load having run.
 */
#include "imaging/ui/Viewer.h"

#include "frame/document/DecodeError.h"
#include "frame/ui/CommandHooks.h"
#include "frame/ui/MainForm.h"
#include "frame/ui/WindowRegistry.h"
#include "imaging/CascadePlace.h"
#include "imaging/ui/ImageCommands.h"
#include "imaging/ui/ImagingState.h"
#include "platform/picture/ImageFile.h"
#include "platform/picture/ImagingError.h"
#include "platform/system/Twips.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FramePlace.h"
#include "platform/ui/ImageControl.h"
#include "platform/ui/OwnerWindowHint.h"

#include <QCloseEvent>
#include <QScreen>

namespace imaging {

// The counter is raised before it is read, so each new window gets a handle one above the last.
// session_ is declared ahead of the other members and is therefore set before handle_ is worked
// out.
Viewer::Viewer(frame::PelmoraSession& session, frame::MainForm* mainForm)
    : QWidget(mainForm, Qt::Window), session_(session), mainForm_(mainForm),
      handle_(++Imaging(session).LastViewerHandle) {
    setObjectName(QStringLiteral("Viewer"));
    platform::KeepAboveOwner(*this);
    setWindowTitle(QStringLiteral("ﾋﾞｭｰﾜ"));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    resize(platform::TwipsToPixels(5790), platform::TwipsToPixels(3045));
    Lead_view = new platform::ImageControl(this);
    Lead_view->setObjectName(QStringLiteral("Lead_view"));
    // With Lead_view as the context object, Qt drops this connection when the control is
    // destroyed, so the lambda is not called for a control that is gone.
    connect(&document_, &ImageDocument::changed, Lead_view,
            [this] { Lead_view->SetBitmap(document_.Picture()); });
    connect(&session_, &frame::PelmoraSession::pictureWritten, &document_, &ImageDocument::FileWritten);
    session_.Registry.Register(this);
}

void Viewer::Form_Load() {
    mainForm_->Enter(frame::MenuSituation::ImageLoaded);
    ConnectImageCommands(*mainForm_);

    ChildWindowList& children = Imaging(session_).Children;
    // The count goes up before the list is resized and the handle added; Form_Unload goes the
    // other way, removing the handle before it lowers the count and resizes.
    ++children.KidCount;
    children.RedimKids();
    children.AddKid(handle_);
    const QScreen* screen = mainForm_->screen();
    // Depths up to 8 bits count as low colour; a window without a screen does not.
    session_.SetLowColorDisplay(screen && screen->depth() < 9);

    const frame::WindowState& windows = session_.Windows();
    // KidCount already includes this window here, so the first window is placed with 1, not 0.
    const TwipsPlace place = ImageWindowPlace({windows.CascadeLeft, windows.CascadeTop}, children.KidCount);
    platform::PlaceFrameAt(*this,
                           QPoint(platform::TwipsToPixels(place.left), platform::TwipsToPixels(place.top)));
}

platform::ImagingError Viewer::InitTheForm(const QString& Title, const std::optional<QString>& LoadFilename,
                                           std::optional<int> nPageNumber,
                                           std::optional<bool> fPaintWhileLoad, std::optional<int> nPCDRes) {
    // The imaging layer reads no multi-resolution format, so every picture opens at its header's size.
    Q_UNUSED(nPCDRes);
    Q_UNUSED(fPaintWhileLoad);
    if (LoadFilename) {
        // A missing page number, 0, 1 or a negative one gives page 1; 3 stays 3.
        const int page = nPageNumber.value_or(0) < 2 ? 1 : *nPageNumber;
        platform::ImageFileInfo info;
        const auto error = platform::GetFileInfo(*LoadFilename, page, info);
        if (error) {
            platform::Dialogs().Message(mainForm_, frame::ImagingErrorMessage(error),
                                        QStringLiteral("ﾌｧｲﾙ情報 ｴﾗｰ"), platform::MsgButtons::Ok,
                                        platform::MsgIcon::None);
            // Returns before the size, caption and activation are touched. The user has already
            // seen the detailed message, so the caller gets just the general failure code.
            return platform::kImagingFailure;
        }
        Lead_view->move(0, 0);
        // The control gets its size from resizeEvent, which keeps it filling the window.
        resize(info.InfoWidth, info.InfoHeight);
    }
    setWindowTitle(Title);
    Form_Activate();
    return platform::kImagingOk;
}

void Viewer::Form_Activate() {
    session_.SetActiveDocumentWindow(this);
    mainForm_->Enter(frame::MenuSituation::ImageActive);
}

platform::ImagingError Viewer::LoadPicture(const QString& file) {
    return document_.Load(file);
}

void Viewer::ViewSnap() {
    // A minimised or maximised window keeps its size, since resizing it would work against that
    // state.
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) {
        return;
    }
    resize(Lead_view->BitmapWidth(), Lead_view->BitmapHeight());
}

void Viewer::ViewNormal() {
    if (windowState() & Qt::WindowMinimized) {
        return;
    }
    const int w = Lead_view->BitmapWidth(), h = Lead_view->BitmapHeight();
    // Source and display rectangles are all set to the bitmap's size, so one picture pixel covers
    // one display pixel; a 640 by 480 picture gets 0, 0, 640, 480 in all four.
    Lead_view->SetSourceRect(0, 0, w, h);
    Lead_view->SetSourceClipRect(0, 0, w, h);
    Lead_view->SetDisplayRect(0, 0, w, h);
    Lead_view->SetDisplayClipRect(0, 0, w, h);
    Form_Activate();
}

bool Viewer::event(QEvent* event) {
    // Activation by the user or the system takes the same path as a direct call of Form_Activate;
    // the event still goes on to QWidget.
    if (event->type() == QEvent::WindowActivate) {
        Form_Activate();
    }
    return QWidget::event(event);
}

void Viewer::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Lead_view->setGeometry(0, 0, width(), height());
}

void Viewer::closeEvent(QCloseEvent* event) {
    // Once the unload steps have run, a further close skips the save question.
    if (!unloaded_ && !Form_QueryUnload()) {
        event->ignore();
        return;
    }
    Form_Unload();
    // Set only when the close goes ahead, so a refused close leaves the window alive. Qt looks at
    // the attribute after this handler returns.
    setAttribute(Qt::WA_DeleteOnClose);
    event->accept();
}

// The save question, asked while the picture differs from its file. An edit that was to be
// saved but could not be (a failed write, a format we cannot write and no other file chosen)
// keeps the window open, so it is never lost.
bool Viewer::Form_QueryUnload() {
    if (!document_.IsModified()) {
        return true;
    }
    const QString caption = windowTitle();
    const platform::MsgAnswer answer =
        platform::Dialogs().Message(mainForm_, QStringLiteral("保存しますか？\r\n") + caption, QString(),
                                    platform::MsgButtons::YesNo, platform::MsgIcon::Question);
    // Any answer but Yes closes the window and gives up the changes.
    if (answer != platform::MsgAnswer::Yes) {
        return true;
    }
    // The window saves its own picture, whichever window was active before.
    session_.SetActiveDocumentWindow(this);
    // A false result travels back through closeEvent, which then ignores the close.
    return session_.Commands().SaveDocument(caption);
}

void Viewer::Form_Unload() {
    if (unloaded_) {
        return;
    }
    unloaded_ = true;
    ChildWindowList& children = Imaging(session_).Children;
    children.RemoveKid(handle_);
    --children.KidCount;
    children.RedimKids();
    mainForm_->Enter(frame::MenuSituation::ImageClosed);
}

// The cast gives null both when no document window is active and when the active one is of another
// class.
Viewer* ActiveViewer(const frame::PelmoraSession& session) {
    return qobject_cast<Viewer*>(session.ActiveDocumentWindow());
}

// Walks the windows in load order, skipping those that are not image windows; null when none has
// the handle.
Viewer* ViewerOfHandle(const frame::WindowRegistry& registry, int32_t handle) {
    for (QWidget* window : registry.LoadOrder()) {
        auto* viewer = qobject_cast<Viewer*>(window);
        if (viewer && viewer->Handle() == handle) {
            return viewer;
        }
    }
    return nullptr;
}

} // namespace imaging
