#pragma once

#include "frame/ui/PelmoraSession.h"
#include "imaging/ImageDocument.h"
#include "platform/picture/ImagingError.h"

#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>

namespace frame {
class MainForm;
struct SharedState;
} // namespace frame
namespace platform {
class ImageControl;
}

namespace imaging {

// An image window: shows its document (one open image file, its picture and undo copy) at the
// picture's own size, and follows it. A top-level window owned by the main window; its caption
// is the file path.
class Viewer : public QWidget {
    Q_OBJECT
    frame::PelmoraSession& session_;

public:
    Viewer(frame::PelmoraSession& session, frame::MainForm* mainForm);

    // Load steps: menu mode 3, file items and toolbar, entry in the child-window list, screen
    // depth, cascaded place.
    void Form_Load();
    // Sets the window up from the file's header (size, caption) and activates it; the failure,
    // after its own message, when the header cannot be read. Without a file only the display
    // options, the caption and the activation are set.
    [[nodiscard]] platform::ImagingError
    InitTheForm(const QString& Title, const std::optional<QString>& LoadFilename = std::nullopt,
                std::optional<int> nPageNumber = std::nullopt,
                std::optional<bool> fPaintWhileLoad = std::nullopt,
                std::optional<int> nPCDRes = std::nullopt);
    // Reads the file's picture into the document, which the window then shows.
    [[nodiscard]] platform::ImagingError LoadPicture(const QString& file);
    // Fits the window to the picture (normal window state only).
    void ViewSnap();
    // Shows the picture at 100 % from the top-left corner, then activates (unless minimised).
    void ViewNormal();
    // Becomes the active document window and sets the main window's menus for image windows.
    void Form_Activate();

    int32_t Handle() const { return handle_; }
    frame::MainForm* Main() const { return mainForm_; }
    ImageDocument& Document() { return document_; }
    const ImageDocument& Document() const { return document_; }

    platform::ImageControl* Lead_view = nullptr;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // False when the window is to stay open.
    bool Form_QueryUnload();
    void Form_Unload();

    frame::MainForm* mainForm_;
    ImageDocument document_;
    int32_t handle_;
    bool unloaded_ = false; // the unload steps run once, however often the window is closed
};

// The image window that is the active document window, if it is one.
Viewer* ActiveViewer(const frame::PelmoraSession& session);
// The open image window with that handle.
Viewer* ViewerOfHandle(const frame::WindowRegistry& registry, int32_t handle);

} // namespace imaging
