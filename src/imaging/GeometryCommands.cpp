// The Edit menu's commands on the active image window: flip, mirror, rotations, change of size
// and the one-level image undo.
#include "frame/MainForm.h"
#include "imaging/CommandFrame.h"
#include "imaging/GetValue.h"
#include "imaging/ImagingState.h"
#include "imaging/ModalDialog.h"
#include "imaging/Resize.h"
#include "imaging/Viewer.h"
#include "platform/picture/ImageControl.h"
#include "platform/picture/Mirror.h"
#include "platform/picture/Resample.h"
#include "platform/picture/Rotate.h"

namespace imaging {

namespace {

using platform::Picture;

constexpr QRgb kWhite = 0xFFFFFFFFu; // the corners a rotation uncovers

// Runs an operation that needs no change of view afterwards, such as a flip. Without an active
// image window nothing happens; after a failed operation the repaint and the undo item still
// follow.
void Turn(const frame::SharedState& shared, const PictureOp& op) {
    if (Viewer* viewer = BeginImageCommand(shared)) {
        RunOnPicture(*viewer, op);
        FinishImageCommand(*viewer);
    }
}

// The angle is in hundredths of a degree, so 9000 is a quarter turn. The picture is allowed to
// grow, as a turned picture may not fit its old width and height.
void RotateBy(const frame::SharedState& shared, int angle) {
    if (Viewer* viewer = BeginImageCommand(shared)) {
        RunOnPicture(*viewer, [angle](Picture& p) { return platform::Rotate(p, angle, true, kWhite); });
        viewer->ViewSnap();
        FinishImageCommand(*viewer);
    }
}

void menuEScurue4_Click(const frame::SharedState& shared) {
    // PicSave has run by the time the dialog opens, so it takes place even when the user then
    // cancels.
    Viewer* viewer = BeginImageCommand(shared);
    if (!viewer) {
        return;
    }
    GetValue dialog(viewer->Main());
    dialog.InitTheForm(QStringLiteral("回転"), QStringLiteral("回転角度( 1/10°):"), 3600, -3600, 0, 50, 10,
                       -1);
    ShowModal(dialog);
    // Only -1 counts as confirmation; any other result leaves the picture as it is.
    if (dialog.UserResult() == -1) {
        // The dialog asks for tenths of a degree and Rotate takes hundredths: an entry of 450
        // means 45 degrees and becomes 4500.
        const int angle = 10 * dialog.GetAmount();
        const bool grow = dialog.GetResizeHorz() != 0;
        RunOnPicture(*viewer, [=](Picture& p) { return platform::Rotate(p, angle, grow, kWhite); });
        viewer->ViewNormal();
        viewer->ViewSnap();
        FinishImageCommand(*viewer);
    }
    // Outside the branch, so the view is repainted after a cancelled dialog as well.
    viewer->Lead_view->ForceRepaint();
}

void menuEResize_Click(const frame::SharedState& shared) {
    Viewer* viewer = BeginImageCommand(shared);
    if (!viewer) {
        return;
    }
    // Set before the dialog is built and cleared after the inner block has destroyed it, so the
    // pointer stays valid for the dialog's whole life and does not linger in the shared state.
    Imaging().ResizeSource = viewer->Lead_view;
    int16_t ok = 0, width = 0, height = 0, resample = 0;
    {
        Resize dialog(viewer->Main());
        dialog.InitTheForm(Resize::kPictureSize);
        ShowModal(dialog);
        // The results are copied out while the dialog still exists; the picture is resized after
        // it has gone.
        dialog.GetResults(ok, width, height, resample);
    }
    Imaging().ResizeSource = nullptr;
    if (ok != 0) {
        // Resampling is asked for by -1; any other value passes no flag.
        const int flags = resample == -1 ? platform::kSizeResample : 0;
        RunOnPicture(*viewer, [=](Picture& p) { return platform::Size(p, width, height, flags); });
        viewer->ViewNormal();
        viewer->ViewSnap();
    }
    // Outside the branch because PicSave ran before the dialog: the undo item becomes available
    // even after a cancel.
    SetImageUndoEnabled(*viewer, true);
}

// A window that has no undo copy yet keeps its picture: the item is shared by all image windows.
void menuEUndo2_Click(const frame::SharedState& shared) {
    Viewer* viewer = ActiveViewer(shared);
    if (!viewer) {
        return;
    }
    if (viewer->UndoLead->HasBitmap()) {
        viewer->Lead_view->SetBitmap(viewer->UndoLead->Bitmap());
        viewer->ViewSnap();
        viewer->Lead_view->ForceRepaint();
    }
    Imaging().ImageModified = 0;
    // Disabling the item is what limits undo to one level, since UndoLead is not cleared here. The
    // next command that reaches SetImageUndoEnabled with true makes it available again.
    SetImageUndoEnabled(*viewer, false);
}

} // namespace

// Meant to run once per main window: each call adds new connections, so a second one would run
// every command twice per click. ConnectItem passes over an item that the menu does not have.
void ConnectGeometryCommands(frame::MainForm& main) {
    ConnectItem(main, "menuEUpdown", [](const frame::SharedState& shared) {
        Turn(shared, [](Picture& p) { return platform::Flip(p); });
    });
    ConnectItem(main, "menuERightLeft", [](const frame::SharedState& shared) {
        Turn(shared, [](Picture& p) { return platform::Reverse(p); });
    });
    ConnectItem(main, "menuEScurue1", [](const frame::SharedState& shared) { RotateBy(shared, 9000); });
    ConnectItem(main, "menuEScurue2", [](const frame::SharedState& shared) { RotateBy(shared, 18000); });
    ConnectItem(main, "menuEScurue3", [](const frame::SharedState& shared) { RotateBy(shared, 27000); });
    ConnectItem(main, "menuEScurue4", menuEScurue4_Click);
    ConnectItem(main, "menuEResize", menuEResize_Click);
    ConnectItem(main, "menuEUndo2", menuEUndo2_Click);
}

} // namespace imaging
