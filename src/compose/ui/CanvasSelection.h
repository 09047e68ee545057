#pragma once

#include "compose/CanvasGeometry.h"
#include "platform/picture/Picture.h"

#include <QPointF>
#include <functional>
#include <vector>

namespace frame {
class SessionModel;
}

namespace platform {
class ImageControl;
}

namespace compose {

class CanvasHost;

// Mouse editing on the composition window's canvas: a click picks a part and frames it, a
// press inside the frame drags the part, a press on the frame's edges or corners resizes it,
// and the right button asks for a popup. It reads the session's portrait and part pictures;
// committed moves, resizes and the popups' edits are the session's commands, which compose.
class CanvasSelection {
public:
    CanvasSelection(platform::ImageControl& canvas, frame::SessionModel& session, CanvasHost& host);

    // Canvas events; positions in twips, `button` as the image control reports it.
    void Lead_view_MouseDown(int button, int shift, double x, double y);
    void Lead_view_MouseMove(int button, int shift, double x, double y);
    void Lead_view_MouseUp(int button, int shift, double x, double y);

    // Every composition ends the selection: the frame, the drag image, the floating piece and
    // the band go, and no part stays picked.
    void EndCanvasSelection();

    // The picked part's popup commands.
    void menuPDelete_Click();
    void menuPStan_Click();
    void menuPSStan_Click();
    // An empty-spot popup command: deletes the parts of the categories, in order.
    void DeleteCategories(const std::vector<int>& categories);

    bool PartSelected = false; // while a part is picked
    bool PartDragging = false; // while a picked part is dragged
    int SelectedCategory = 0;
    bool ResizeActive = false; // while an edge or corner is dragged
    int Pointer() const { return pointer_; }

private:
    void SelectPartAt();
    void PressOnPickedPart(int button, double x, double y);
    void StartResize();
    void StartDrag();
    void DropSelection();
    void MoveBand(double x, double y);
    void ShowHoverPointer(double x, double y);
    void MoveFloatingPiece(double x, double y);
    void CommitResizeBand();
    void CommitFloatingPiece();
    void SetPointer(int pointer);
    void RunPartCommand(const std::function<void(int)>& edit);
    QRectF FrameTwips() const;

    platform::ImageControl& canvas_;
    frame::SessionModel& session_;
    CanvasHost& host_;

    ResizeEdges resizeDflt_;
    QPointF click_;              // twips
    QPointF displayScale_;       // display units per canvas pixel
    QPointF dragAnchor_;         // twips
    QPointF floatPos_;           // display units
    platform::Picture moveLead_; // the drag image until the drag begins
    int pointer_ = kPointerDefault;
};

} // namespace compose
