/*
 * Runs the steps that turn the portrait state into a shown canvas and keeps the two in agreement.
 * Compose reads the blank base, draws the parts, fits the window, lays out the stamps, announces
 * the canvas and then records the history step. ComposeChange wraps an edit around this: it copies
 * the state first and restores the copy if loading or composing fails. In the loading and
 * composing steps, database errors are caught and become signals.
 */
#include "frame/composition/Composer.h"

#include "common/DataFiles.h"
#include "common/PartsTable.h"
#include "frame/composition/Composition.h"
#include "frame/composition/LoadPartImages.h"
#include "frame/composition/StampLayout.h"
#include "frame/document/DecodeError.h"
#include "frame/history/History.h"
#include "platform/data/DataError.h"
#include "platform/data/PictureCodec.h"
#include "platform/system/MousePointer.h"
#include "platform/system/Rounding.h"
#include "platform/system/Twips.h"

namespace frame {

namespace {

// The composition window allows 27 pixels for its frame below the canvas.
constexpr int kEditWindowFramePixels = 27;

// An opening of the parts database that failed (the composition's own, or the one back from the
// user images' database) leaves its data control closed; every step opens it again first, so the
// first step after the file can be read again works.
platform::Recordset& OpenedParts(platform::DataControl& parts) {
    if (!parts.IsOpen()) {
        parts.Refresh();
    }
    return parts.Recordset();
}

void ReadBasePicture(platform::DataControl& parts, BaseCanvas& base) {
    platform::Recordset& rows = OpenedParts(parts);
    // The first row holds the blank base. BlankBase later reads the current row without moving and
    // relies on the cursor being left here.
    rows.MoveFirst();
    base.Load(rows.Field(u"photo_main").ToBytes());
}

} // namespace

Composer::Composer(PortraitState& portrait, DocumentState& document, WindowState& windows,
                   HistoryRing& history, FigurePositionSwitch& figure)
    : portrait_(portrait), document_(document), windows_(windows), history_(history), figure_(figure) {}

void Composer::Open(const QString& appPath) {
    // Set before Refresh, which can throw: the composition then counts as open and OpenedParts
    // tries the database again at the next step.
    open_ = true;
    parts_.SetDatabaseName(common::PartsDatabasePath(appPath));
    parts_.SetRecordSource(QString::fromLatin1(common::kAllRowsSource));
    parts_.Refresh();
    FitWindow(kNarrowCanvasWidth, kSquareCanvasHeight);
}

void Composer::Close() {
    open_ = false;
}

bool Composer::LoadParts() {
    return open_ && LoadChangedParts(PartsShownBefore(history_));
}

bool Composer::LoadChangedParts(const PartTable* shownBefore) {
    try {
        // Called for its effect of opening a closed database; the rows it returns are not used
        // here.
        OpenedParts(parts_);
        const platform::ImagingError error =
            LoadPartImages(portrait_, document_, pictures_, parts_, figure_, shownBefore);
        if (error) {
            emit partsLoadFailed(ImagingErrorMessage(error));
            return false;
        }
    } catch (const platform::DataError& error) {
        emit partsLoadFailed(error.message());
        return false;
    }
    return true;
}

bool Composer::Compose() {
    if (!open_) {
        return false;
    }
    const platform::HourglassPointer pointer;
    emit compositionStarted();
    try {
        ReadBasePicture(parts_, base_);
    } catch (const platform::DataError& error) {
        emit compositionFailed(error.message());
        return false;
    }
    // Also writes the chosen canvas size and the clamped part places into the portrait, so the
    // window is fitted after it.
    const CompositionResult result = ComposePortrait(portrait_, pictures_, base_, {.layers = &layers_});
    SwitchFigurePosition(result.wide);
    FitWindow(portrait_.CanvasWidth, portrait_.CanvasHeight);
    emit canvasSized();
    if (result.error) {
        emit compositionFailed(ImagingErrorMessage(result.error));
        return false;
    }
    // The history step and the files written from the portrait hold the stamps as laid out.
    LayOutStamps();
    emit composed(result.canvas);
    // Failed compositions return earlier, so no step is recorded for them.
    PushHistory(portrait_, windows_, history_);
    return true;
}

void Composer::ApplyChosenPart(const ChosenPart& part) {
    if (open_) {
        ComposeChange([&] { frame::ApplyChosenPart(portrait_, pictures_, part); });
    }
}

Composer::ShownState Composer::Shown() const {
    return {portrait_, windows_.EditWindowWidth, windows_.EditWindowHeight, figure_.Applies(), pictures_};
}

void Composer::TakeBack(const ShownState& shown) {
    portrait_ = shown.portrait;
    windows_.EditWindowWidth = shown.windowWidth;
    windows_.EditWindowHeight = shown.windowHeight;
    pictures_ = shown.pictures;
    if (shown.figureApplies) {
        // The portrait has to be restored before this, as the position is applied from its mode.
        figure_.Apply(portrait_.FigurePosMode);
    } else if (figure_.Applies()) {
        figure_.Withdraw();
    }
    emit portraitTakenBack();
}

void Composer::ComposeChange(const std::function<void()>& change) {
    if (!open_) {
        change();
        return;
    }
    // Copied before the change runs, since both the change and Compose alter the portrait and the
    // window's size.
    const ShownState shown = Shown();
    try {
        change();
        // A part whose colour the change reset is drawn in its new colour, as the portrait holds it.
        const std::optional<PartTable> recoloured = RecolouredParts(
            shown.portrait.Parts_Big, shown.pictures.Part_Lead, portrait_.Parts_Big, pictures_.Part_Lead);
        // Without recoloured parts the pictures at hand are used and loading is skipped. A false
        // from either step falls through to TakeBack.
        if ((!recoloured || LoadChangedParts(&*recoloured)) && Compose()) {
            return;
        }
    } catch (...) {
        TakeBack(shown);
        throw;
    }
    TakeBack(shown);
}

platform::Picture Composer::BlankBase() {
    try {
        return platform::DecodePicture(OpenedParts(parts_).Field(u"photo_main").ToBytes());
    } catch (const platform::DataError&) {
        return {};
    }
}

void Composer::RecordHistoryStep() {
    if (open_) {
        PushHistory(portrait_, windows_, history_);
    }
}

void Composer::LayOutStamps() {
    if (!open_) {
        return;
    }
    portrait_.Stamps =
        LaidOutStamps(portrait_.Stamps, portrait_.CanvasWidth, portrait_.CanvasHeight, windows_.EditedStamp);
    emit stampsLaidOut(portrait_.Stamps);
}

void Composer::FitWindow(int canvasWidth, int canvasHeight) {
    windows_.EditWindowWidth = platform::ToInt16(platform::PixelsToTwips(canvasWidth));
    // The state holds twips, not pixels: a canvas 400 pixels high gives a window of 427 pixels,
    // which is then converted.
    windows_.EditWindowHeight =
        platform::ToInt16(platform::PixelsToTwips(canvasHeight + kEditWindowFramePixels));
}

void Composer::SwitchFigurePosition(bool wide) {
    if (!wide) {
        figure_.Withdraw();
    } else if (!figure_.Applies()) {
        // Applied when the canvas turns wide; while the position already applies it is left as it
        // is.
        figure_.Apply(portrait_.FigurePosMode);
    }
}

} // namespace frame
