// The Edit menu's commands on the active image window: flip, mirror, rotations, change of size
// and the one-level image undo.
#include "frame/ui/MainForm.h"
#include "imaging/ui/CommandFrame.h"
#include "imaging/ui/GetValue.h"
#include "imaging/ui/ImagingState.h"
#include "imaging/ui/ModalDialog.h"
#include "imaging/ui/Resize.h"
#include "imaging/ui/Viewer.h"
#include "platform/picture/Mirror.h"
#include "platform/picture/Resample.h"
#include "platform/picture/Rotate.h"
#include "platform/ui/ImageControl.h"

namespace imaging {

namespace {

using platform::Picture;

constexpr QRgb kWhite = 0xFFFFFFFFu; // the corners a rotation uncovers

// The path for operations without a dialog or a ViewSnap call. With no active image window nothing
// runs.
void Turn(frame::PelmoraSession& session, const PictureOp& op) {
    if (Viewer* viewer = BeginImageCommand(session)) {
        RunOnPicture(*viewer, op);
        FinishImageCommand(*viewer);
    }
}

// `angle` is in hundredths of a degree. The picture may grow, so ViewSnap follows the operation
// and comes before the repaint.
void RotateBy(frame::PelmoraSession& session, int angle) {
    if (Viewer* viewer = BeginImageCommand(session)) {
        RunOnPicture(*viewer, [angle](Picture& p) { return platform::Rotate(p, angle, true, kWhite); });
        viewer->ViewSnap();
        FinishImageCommand(*viewer);
    }
}

void menuEScurue4_Click(frame::PelmoraSession& session) {
    Viewer* viewer = BeginImageCommand(session);
    if (!viewer) {
        return;
    }
    GetValue dialog(viewer->Main());
    // The dialog counts in tenths of a degree: the limits are 360° either way, a page step is 5°
    // and a single step 1°. The last argument is not zero, which shows the size check box.
    dialog.InitTheForm(QStringLiteral("回転"), QStringLiteral("回転角度( 1/10°):"), 3600, -3600, 0, 50, 10,
                       -1);
    ShowModal(dialog);
    if (const std::optional<GetValue::Values> value = dialog.GetResults()) {
        // Tenths become the hundredths that Rotate takes: 455 for 45.5° gives 4550.
        const int angle = 10 * value->amount;
        const bool grow = value->resizeHorz;
        RunOnPicture(*viewer, [=](Picture& p) { return platform::Rotate(p, angle, grow, kWhite); });
        viewer->ViewNormal();
        viewer->ViewSnap();
        FinishImageCommand(*viewer);
    }
    // Also reached after Cancel, when FinishImageCommand has not repainted the view.
    viewer->Lead_view->ForceRepaint();
}

void menuEResize_Click(frame::PelmoraSession& session) {
    Viewer* viewer = BeginImageCommand(session);
    if (!viewer) {
        return;
    }
    // Set before the dialog is built and cleared after the inner block has destroyed it, so the
    // pointer is there for the dialog's whole life and does not linger afterwards.
    Imaging(session).ResizeSource = viewer->Lead_view;
    std::optional<Resize::Values> size;
    {
        Resize dialog(session, viewer->Main());
        dialog.InitTheForm(Resize::kPictureSize);
        ShowModal(dialog);
        size = dialog.GetResults();
    }
    Imaging(session).ResizeSource = nullptr;
    if (size) {
        const int width = size->value1, height = size->value2;
        // Without the resample choice the flags are 0 and Size gets only the new width and height.
        const int flags = size->resample ? platform::kSizeResample : 0;
        RunOnPicture(*viewer, [=](Picture& p) { return platform::Size(p, width, height, flags); });
        viewer->ViewNormal();
        viewer->ViewSnap();
    }
    // Runs after Cancel too, since BeginImageCommand has dealt with the undo copy by then.
    SetImageUndoEnabled(*viewer, true);
}

// A window that has no undo copy yet keeps its picture: the item is shared by all image windows.
void menuEUndo2_Click(frame::PelmoraSession& session) {
    // BeginImageCommand would not do here: it takes a new undo copy, which would replace the one
    // about to be restored.
    Viewer* viewer = ActiveViewer(session);
    if (!viewer) {
        return;
    }
    if (viewer->Document().Undo()) {
        viewer->ViewSnap();
        viewer->Lead_view->ForceRepaint();
    }
    // The item goes off whether or not Undo restored something; the next changing command turns it
    // on again.
    SetImageUndoEnabled(*viewer, false);
}

} // namespace

// Each call adds further connections, and a second one would make every item here run twice.
// ConnectImageCommands calls it behind its own guard.
void ConnectGeometryCommands(frame::MainForm& main) {
    ConnectItem(main, "menuEUpdown", [](frame::PelmoraSession& session) {
        Turn(session, [](Picture& p) { return platform::Flip(p); });
    });
    ConnectItem(main, "menuERightLeft", [](frame::PelmoraSession& session) {
        Turn(session, [](Picture& p) { return platform::Reverse(p); });
    });
    // Quarter, half and three-quarter turns: 90°, 180° and 270° in hundredths of a degree.
    ConnectItem(main, "menuEScurue1", [](frame::PelmoraSession& session) { RotateBy(session, 9000); });
    ConnectItem(main, "menuEScurue2", [](frame::PelmoraSession& session) { RotateBy(session, 18000); });
    ConnectItem(main, "menuEScurue3", [](frame::PelmoraSession& session) { RotateBy(session, 27000); });
    ConnectItem(main, "menuEScurue4", menuEScurue4_Click);
    ConnectItem(main, "menuEResize", menuEResize_Click);
    ConnectItem(main, "menuEUndo2", menuEUndo2_Click);
}

} // namespace imaging
