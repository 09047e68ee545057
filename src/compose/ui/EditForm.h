#pragma once

#include "common/PartsSchema.h"
#include "compose/CanvasHost.h"
#include "frame/BaseCanvas.h"
#include "frame/HistoryUi.h"
#include "frame/PartPictures.h"
#include "frame/PreparedLayers.h"
#include "frame/ui/PelmoraSession.h"
#include "platform/data/DataControl.h"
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

// The composition window: the canvas on which the portrait is composed, the part pictures
// the composition draws from and the data control on the parts database. A top-level window
// owned by the main window; there is one at a time.
class EditForm : public QWidget, public frame::HistoryUi, public CanvasHost {
    Q_OBJECT
    frame::PelmoraSession& session_;

public:
    EditForm(frame::PelmoraSession& session, frame::MainForm* mainForm);
    ~EditForm() override;

    // Set-up when the window loads (it stays hidden): opens the parts database, sizes and
    // places the window, sets the main window's items, prepares a new layout and the history.
    void Form_Load();
    // Makes this the active document window.
    void Form_Activate();

    // The steps of the deferred start, each reporting its own failures.
    void LoadPartImages() override;
    void DrawPortrait() override;
    void PlaceEditWindow();

    platform::ImageControl* Lead_view = nullptr;
    platform::DataControl DPeople{common::PartsSchema()};
    frame::PartPictures Pictures; // Part_Lead and SmallPart
    frame::BaseCanvas Base;       // the blank base the portrait is composed on
    frame::PreparedLayers Layers; // the parts' layers as the last composition turned and resized them

    // frame::HistoryUi
    bool IsFigurePositionMenuEnabled() const override;
    void DisableFigurePositionMenu() override;
    void UnloadFigurePositionWindow() override;
    void EnableFigurePositionMenu(int checkedMode) override;
    void SetCanvasVisible(bool visible) override;
    void SetCanvasPicture(const platform::Picture& canvas) override;
    void EndCanvasSelection() override;
    void ResizeEditWindow(int widthTwips, int heightTwips) override;
    frame::MainWindowGeometry MainWindowPlace() const override;
    void MoveEditWindow(const frame::EditWindowPlace& place) override;
    void DrawStamps() override;
    void PushHistory() override;
    int EditWindowWidth() const override;
    int EditWindowHeight() const override;

    // CanvasHost
    platform::Picture DragImageBase() override;
    void ShowPartPopup() override;
    void ShowEmptySpotPopup() override;
    void ReportImagingError(platform::ImagingError error) override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void OpenPartsDatabase();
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
