#pragma once

#include "compose/ui/CanvasHost.h"
#include "frame/ui/PelmoraSession.h"
#include "platform/data/DataFailures.h"

#include <QWidget>
#include <memory>

namespace frame {
class MainForm;
}
namespace platform {
class ImageControl;
}

namespace compose {

class CanvasPopupMenus;
class CanvasSelection;

// The composition window: the canvas that shows the portrait as the session's composition
// (frame::Composer) announces it. It opens the composition when it loads and closes it when it
// closes, follows the composition's size and keeps its place under the main window's toolbars,
// and hands the mouse's edits on the canvas to the session's commands. A top-level window owned
// by the main window; there is one at a time.
class EditForm : public QWidget, public CanvasHost {
    Q_OBJECT
    frame::PelmoraSession& session_;

public:
    EditForm(frame::PelmoraSession& session, frame::MainForm* mainForm);
    ~EditForm() override;

    // Set-up when the window loads (it stays hidden): opens the composition on the parts
    // database, sizes and places the window, sets the main window's items and tells the
    // session, which prepares a new layout and the history and names the composition.
    void Form_Load();
    // Makes this the active document window.
    void Form_Activate();

    // Under the main window's toolbars.
    void PlaceEditWindow();

    platform::ImageControl* Lead_view = nullptr;

    // Lays the text stamps out and writes them into the canvas picture itself (the export of
    // the portrait as an image).
    void BurnStamps();

    // CanvasHost
    platform::Picture DragImageBase() override;
    void DrawStamps() override;
    void ShowPartPopup() override;
    void ShowEmptySpotPopup() override;
    void ReportImagingError(platform::ImagingError error) override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Lays the text stamps out, then draws them over the canvas or into its picture.
    void LayOutAndPaintStamps(bool intoBitmap);
    // Follows what the composition and the session announce while the window is loaded.
    void FollowComposition();
    // The outer size the session's WindowState gives, in twips; on screen the frame is the
    // window manager's, so the widget itself is the canvas.
    void TakeWindowSize();
    int OuterHeightTwips() const;
    // The caption is the composition's document name, or the untitled caption.
    void ShowDocumentName(const QString& name);
    void ShowComposed(const platform::Picture& canvas);
    void ShowCompositionFailure(const QString& text);
    void Form_Resize();
    // The save question or the autosave; false when the window is to stay open.
    bool SaveBeforeClosing();
    void TearDown();
    void ShowError(const QString& text);

    frame::MainForm* mainForm_;
    const platform::DataFailures data_{
        [this](const platform::DataError& error) { ShowError(error.message()); }};
    std::unique_ptr<CanvasSelection> canvasSelection_; // mouse editing on Lead_view
    CanvasPopupMenus* popups_ = nullptr;
};

// The loaded composition window, or null.
EditForm* LoadedEditForm(const frame::WindowRegistry& registry);

} // namespace compose
