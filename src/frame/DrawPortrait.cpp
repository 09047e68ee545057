/*
 * Runs one redraw of the portrait: hide the canvas, read the base picture, compose, adjust menu
 * and window, then show the result. Failures in reading the base arrive as exceptions and those in
 * composing as a code in the result; both go to ReportFailure, which shows the canvas again before
 * its message. Stamps and history come last, so a failed run reaches neither.
 */
#include "frame/DrawPortrait.h"

#include "frame/Composition.h"
#include "frame/DecodeError.h"
#include "frame/EditWindowPlace.h"
#include "frame/HourglassPointer.h"
#include "platform/data/DataControl.h"
#include "platform/data/DataError.h"
#include "platform/system/DialogService.h"
#include "platform/system/Twips.h"

namespace frame {

namespace {

// The composition window allows 27 pixels for its frame below the canvas.
constexpr int kEditWindowFramePixels = 27;

void ReadBasePicture(platform::DataControl& parts, BaseCanvas& base) {
    platform::Recordset& rows = parts.Recordset();
    rows.MoveFirst();
    base.Load(rows.Field(u"photo_main").ToBytes());
}

// Enables the menu only when it was disabled, so one that is already enabled is not set again.
void SwitchFigurePositionMenu(const PortraitState& state, bool wide, CompositionUi& ui) {
    if (!wide) {
        ui.DisableFigurePositionMenu();
    } else if (!ui.IsFigurePositionMenuEnabled()) {
        ui.EnableFigurePositionMenu(state.FigurePosMode);
    }
}

void FitEditWindow(const PortraitState& state, WindowState& windows, CompositionUi& ui) {
    // A canvas 400 pixels high asks for a window of 427, converted to twips.
    ui.ResizeEditWindow(platform::PixelsToTwips(state.CanvasWidth),
                        platform::PixelsToTwips(state.CanvasHeight + kEditWindowFramePixels));
    PlaceEditWindow(windows, ui);
}

void ReportFailure(const QString& text, CompositionUi& ui) {
    ui.SetCanvasVisible(true);
    platform::Dialogs().Message(nullptr, text, QString(), platform::MsgButtons::Ok,
                                platform::MsgIcon::Exclamation);
}

} // namespace

void DrawPortrait(PortraitState& state, WindowState& windows, const PartPictures& pictures,
                  platform::DataControl& parts, BaseCanvas& base, CompositionUi& ui,
                  const CompositionReuse& reuse) {
    const HourglassPointer pointer;
    ui.SetCanvasVisible(false);
    ui.EndCanvasSelection();
    try {
        ReadBasePicture(parts, base);
    } catch (const platform::DataError& error) {
        ReportFailure(error.message(), ui);
        return;
    }
    const CompositionResult result = ComposePortrait(state, pictures, base, reuse);
    // Menu and window are updated even after a failed composition, as the error is tested only
    // below.
    SwitchFigurePositionMenu(state, result.wide, ui);
    FitEditWindow(state, windows, ui);
    if (result.error) {
        ReportFailure(ImagingErrorMessage(result.error), ui);
        return;
    }
    ui.SetCanvasPicture(result.canvas);
    ui.SetCanvasVisible(true);
    ui.DrawStamps();
    ui.PushHistory();
}

} // namespace frame
