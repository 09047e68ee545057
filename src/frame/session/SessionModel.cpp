/*
 * Holds the state of a run and is the way through which windows change it. Plain setters write a
 * field or two; most edits of the portrait are handed to the composer as closures, while stamp
 * edits lay out the stamps and record a history step themselves. Undo and redo restore a stored
 * state, compose it, and put the earlier one back when no push followed. StartRun comes first,
 * since later calls use the program folder and options it sets; the parts of a new portrait are
 * cleared only when the composition window reports that it has loaded.
 */
#include "frame/session/SessionModel.h"

#include "common/Category.h"
#include "frame/composition/CanvasEdits.h"
#include "frame/composition/PartEdits.h"
#include "frame/document/PortraitDocument.h"
#include "frame/document/Settings.h"
#include "frame/history/History.h"
#include "frame/state/LayerOrder.h"
#include "platform/system/MousePointer.h"
#include "platform/system/Rounding.h"

#include <QFileInfo>

namespace frame {

namespace {

// The figure steps of the three fixed display positions: the figure offset of the centre
// and the right position equals 7 and 14 free steps.
int16_t FixedStepX(int mode) {
    // The mode is the index, so only 0, 1 and 2 may be passed; 2 gives 14.
    static constexpr int16_t kSteps[] = {0, 7, 14};
    return kSteps[mode];
}

} // namespace

SessionModel::SessionModel(QObject* parent) : QObject(parent) {
    // Direct, so the undo and redo commands follow within the push or reset itself, and the
    // sliders take the restored values up before the restored portrait is composed.
    connect(&state_.History, &HistoryRing::historyChanged, this, &SessionModel::historyChanged,
            Qt::DirectConnection);
    connect(&state_.History, &HistoryRing::portraitRestored, this, &SessionModel::portraitRestored,
            Qt::DirectConnection);
    // A take-back is passed on as the same signal as a restore, so the sliders follow the portrait
    // in both cases.
    connect(&composer_, &Composer::portraitTakenBack, this, &SessionModel::portraitRestored,
            Qt::DirectConnection);
    // Windows follow the model's parts through the session only, never holding one as a sender.
    connect(&figure_, &FigurePositionSwitch::applied, this, &SessionModel::figurePositionApplied,
            Qt::DirectConnection);
    connect(&figure_, &FigurePositionSwitch::withdrawn, this, &SessionModel::figurePositionWithdrawn,
            Qt::DirectConnection);
    connect(&figure_, &FigurePositionSwitch::dropped, this, &SessionModel::figurePositionDropped,
            Qt::DirectConnection);
}

void SessionModel::StartRun(const QString& appPath, const QString& documentName) {
    state_.Document.PortraitFileName = documentName;
    state_.Document.AppPath = appPath;
    state_.Settings = ReadOptions(appPath);
    state_.Windows.ToolbarVisible = {true, true, false};
    state_.Windows.SelWinLeft = state_.Windows.SelWinTop = 0;
    state_.Windows.CharWinLeft = state_.Windows.CharWinTop = 0;
    state_.Windows.PosWinLeft = state_.Windows.PosWinTop = 0;
    state_.Windows.AppClosing = 0;
    ResetLayerOrder(state_.Portrait);
}

// Only part of the clearing happens here. NewLayout makes CompositionWindowLoaded empty the part
// records and set the default face, so the new portrait is not complete until that call. The empty
// file name makes WriteNewDocument fall back to the autosave path.
void SessionModel::StartNewPortrait() {
    state_.Portrait.FigurePosMode = 0;
    state_.Portrait.FigureStepX = 0;
    state_.Portrait.FigureStepY = 0;
    for (const int c : {common::kBackgroundCategory, common::kBalloonCategory}) {
        state_.Portrait.Parts_Big[c].StepX = 0;
        state_.Portrait.Parts_Big[c].StepY = 0;
    }
    state_.Portrait.UserImageCanvas = 0;
    for (int slot = 1; slot <= kStampCount; ++slot) {
        state_.Portrait.Stamps[slot] = StampRecord{};
    }
    state_.Document.NewLayout = true;
    state_.Document.PortraitFileName.clear();
}

PortraitReadResult SessionModel::OpenPortrait(const QString& name) {
    PortraitReadResult loaded = OpenPortraitDocument(state_.Portrait, state_.Document, name);
    return loaded;
}

void SessionModel::SetPortraitFileName(const QString& name) {
    state_.Document.PortraitFileName = name;
    emit compositionNamed(name);
}

bool SessionModel::Undo() {
    return Replay(UndoPortrait);
}

bool SessionModel::Redo() {
    return Replay(RedoPortrait);
}

// The composition's push ends a step it showed. A step it did not show (the parts or the base
// could not be read, the window closed meanwhile, or an exception) would otherwise stay under way:
// the next edit would be stored nowhere and Redo would bring the old state back over it. The
// canvas still shows the state from before, so that is what comes back.
bool SessionModel::Replay(Restore restore) {
    if (!composer_.IsOpen()) {
        return false;
    }
    const platform::HourglassPointer pointer;
    // The shown state has to be taken before the restore, which overwrites the portrait and the
    // window size.
    const Composer::ShownState shown = composer_.Shown();
    if (!restore(state_.Portrait, state_.Windows, figure_, state_.History)) {
        return false;
    }
    try {
        // When LoadParts gives false nothing is composed, so no push follows and the check below
        // finds the replay still under way.
        if (composer_.LoadParts()) {
            composer_.Compose();
        }
    } catch (...) {
        TakeBack(shown);
        throw;
    }
    if (Replaying(state_.History)) {
        TakeBack(shown);
        return false;
    }
    return true;
}

void SessionModel::TakeBack(const Composer::ShownState& shown) {
    // The history goes first, so its flags are down and the undo and redo commands are announced
    // before the composer takes its part back.
    TakeBackReplay(state_.History);
    composer_.TakeBack(shown);
}

// Takes 0, 1, 2 or kOtherFigurePosition. A fixed position writes its own steps, such as 7 and 0
// for mode 1, while the free one keeps the steps already in the portrait. The signal comes last,
// once steps, mode and part records agree.
void SessionModel::SetFigurePosition(int mode) {
    if (mode != kOtherFigurePosition) {
        state_.Portrait.FigureStepX = FixedStepX(mode);
        state_.Portrait.FigureStepY = 0;
    }
    state_.Portrait.FigurePosMode = platform::ToInt16(mode);
    // Background and balloon carry the mode in Extra as well, but only when present; an empty
    // record is left alone.
    for (const int c : {common::kBackgroundCategory, common::kBalloonCategory}) {
        if (state_.Portrait.Parts_Big[c].FileNo != 0) {
            state_.Portrait.Parts_Big[c].Extra = platform::ToInt16(mode);
        }
    }
    emit figurePositionChosen(mode);
}

// No history step is recorded here; that comes with ShowStamp.
void SessionModel::SetStampText(int slot, const QString& text) {
    TakeStampText(state_.Portrait.Stamps[static_cast<size_t>(slot)], text);
}

void SessionModel::SetEditedStamp(int slot) {
    state_.Windows.EditedStamp = platform::ToInt16(slot);
}

void SessionModel::SetExportReopen(int16_t reopen) {
    state_.Document.ExportReopen = reopen;
}

void SessionModel::CompositionWindowLoaded(bool lowColorDisplay) {
    FillFileTypeTables(state_.FileTypes);
    if (state_.Document.NewLayout) {
        // The part loading takes the places and sizes from the database.
        for (int c = 1; c <= kCategoryCount; ++c) {
            PartRecord& record = state_.Portrait.Parts_Big[c];
            record.FileNo = 0;
            record.DeltaW = 0;
            record.DeltaH = 0;
            record.Extra = 0;
            record.Angle = 0;
            record.StepX = 0;
            record.StepY = 0;
        }
        // This has to follow the loop above, which sets every FileNo to 0 and would wipe out the
        // default face.
        for (const int c : common::kFaceCategories) {
            state_.Portrait.Parts_Big[c].FileNo = state_.Settings.DefaultFaceOption;
        }
        state_.Portrait.FigureStepX = 0;
        state_.Portrait.FigureStepY = 0;
    }
    state_.Portrait.Cur_FileNo.fill(0);
    state_.Documents.LowColorDisplay = lowColorDisplay;
    state_.Documents.EditFormLoaded = true;
    state_.Document.ExportReopen = 0;
    emit compositionNamed(state_.Document.PortraitFileName);
    // The history starts empty: the first push after this goes into slot 1, and undo becomes
    // possible only with the second.
    ResetHistory(state_.History);
}

// The face adjustment goes back to 0 so that it does not carry over into the next composition
// window; the parts, the stamps and the file name stay.
void SessionModel::CompositionWindowClosed() {
    state_.Documents.EditFormLoaded = false;
    state_.Portrait.FaceWidthStep = 0;
    state_.Portrait.FaceHeightStep = 0;
    state_.Portrait.EyeSpacingStep = 0;
    state_.Portrait.EyeAngle = 0;
    state_.Portrait.BrowSpacingStep = 0;
    state_.Portrait.BrowAngle = 0;
    state_.Portrait.OptionPreviewX = 0;
    state_.Portrait.OptionPreviewY = 0;
    state_.Portrait.OptionPreviewW = 0;
    state_.Portrait.OptionPreviewH = 0;
    state_.Portrait.OptionPreviewPosX = 0;
    state_.Portrait.OptionPreviewPosY = 0;
}

void SessionModel::SetLowColorDisplay(bool lowColorDisplay) {
    state_.Documents.LowColorDisplay = lowColorDisplay;
}

void SessionModel::SetPrintSource(int16_t source) {
    state_.Documents.PrintSource = source;
}

void SessionModel::SetAppClosing(bool closing) {
    state_.Windows.AppClosing = closing ? 1 : 0;
}

void SessionModel::SetToolbarVisible(int toolbar, bool visible) {
    state_.Windows.ToolbarVisible[static_cast<size_t>(toolbar)] = visible;
}

void SessionModel::SetCharacterWindowPlace(int16_t left, int16_t top) {
    state_.Windows.CharWinLeft = left;
    state_.Windows.CharWinTop = top;
}

void SessionModel::SetPositionWindowPlace(int16_t left, int16_t top) {
    state_.Windows.PosWinLeft = left;
    state_.Windows.PosWinTop = top;
}

void SessionModel::ChoosePaletteCategory(int c) {
    // The qualified name is needed: inside the class the plain one finds this member, which takes
    // no palette state.
    frame::ChoosePaletteCategory(state_.Palette, c);
}

void SessionModel::PaletteOpened() {
    state_.Palette.SelectFormOpen = true;
}

void SessionModel::PaletteClosed(int16_t left, int16_t top) {
    state_.Windows.SelWinLeft = left;
    state_.Windows.SelWinTop = top;
    state_.Palette.SelectFormOpen = false;
}

// SaveTypeIndex is shared with SetSaveOptions, so the later of the two calls decides the type.
void SessionModel::SetSaveAsTarget(int16_t typeSlot, const QString& path) {
    fileIO_.SaveTypeIndex = typeSlot;
    fileIO_.SavePath = path;
}

void SessionModel::SetSaveOptions(int16_t typeSlot, bool multipage) {
    fileIO_.SaveTypeIndex = typeSlot;
    fileIO_.SaveMultipage = multipage;
}

void SessionModel::SetConvertMultipage(bool multipage) {
    fileIO_.ConvertMultipage = multipage;
}

// The steps are dropped in the live portrait, not in a copy, so saving can change the state in
// memory.
platform::FileResult SessionModel::SavePortrait(const QString& name) {
    DropFixedFigureSteps(state_.Portrait);
    return frame::SavePortrait(state_.Portrait, name);
}

// A document without a name goes to the autosave path. A file that already exists is left as it is
// and counts as success, so only a missing file is written.
platform::FileResult SessionModel::WriteNewDocument() {
    const DocumentState& doc = state_.Document;
    const QString name = doc.PortraitFileName.isEmpty() ? AutosavePath(doc.AppPath) : doc.PortraitFileName;
    if (QFileInfo::exists(name)) {
        return {};
    }
    return SavePortrait(name);
}

EditWindowPlace SessionModel::PlaceCompositionWindow(const MainWindowGeometry& main) {
    const EditWindowPlace place = EditWindowPlaceFor(main);
    state_.Windows.EditWindowTop = place.top;
    state_.Windows.EditWindowLeft = place.left;
    state_.Windows.CascadeTop = place.top;
    state_.Windows.CascadeLeft = place.left;
    return place;
}

void SessionModel::MoveUserLayer(bool up) {
    composer_.ComposeChange([&] { frame::MoveUserLayer(state_.Portrait, up); });
}

// A choice that changes nothing visible ends without a composition: with Extra at 2, choosing 2
// again leaves undo and redo as they are.
void SessionModel::ChoosePartColor(int category, int variant) {
    PartRecord& record = state_.Portrait.Parts_Big[static_cast<size_t>(category)];
    const int16_t extra = platform::ToInt16(variant);
    // Without a part nothing shows the colour, and a part in it shows it already.
    if (record.FileNo == 0 || record.Extra == extra) {
        record.Extra = extra;
        return;
    }
    // The composition loads the part's pictures again in the new colour.
    composer_.ComposeChange([&] { record.Extra = extra; });
}

void SessionModel::ErasePart(int category, int side) {
    composer_.ComposeChange([&] { frame::ErasePart(state_.Portrait, category, side, figure_); });
}

void SessionModel::ChooseFixedFigurePosition(int mode) {
    composer_.ComposeChange([&] { SetFigurePosition(mode); });
}

bool SessionModel::MoveFigure(FigureAxis axis, int step) {
    // Asking for the step the figure already has leaves a fixed position fixed: mode 1 has the
    // horizontal step 7, and choosing 7 again does not switch to the free position.
    if (FigureStep(state_.Portrait, axis) == step) {
        return false;
    }
    composer_.ComposeChange([&] {
        // The step is set first; SetFigurePosition keeps it in the free mode, and its signal then
        // finds the new step in place.
        static_cast<void>(SetFigureStep(state_.Portrait, axis, step));
        SetFigurePosition(kOtherFigurePosition);
    });
    return true;
}

platform::FileResult SessionModel::StoreOptions(const OptionChoices& choices) {
    return frame::StoreOptions(state_.Settings, choices, state_.Document.AppPath);
}

void SessionModel::MovePart(int category, QPointF floatPos, QPointF displayScale) {
    composer_.ComposeChange([&] { CommitMove(state_.Portrait, category, floatPos, displayScale); });
}

void SessionModel::ResizePart(int category, const QRectF& band) {
    composer_.ComposeChange([&] { CommitResize(state_.Portrait, category, band); });
}

void SessionModel::RestorePartPlace(int category) {
    composer_.ComposeChange([&] { RestoreStandardPosition(state_.Portrait, category); });
}

void SessionModel::RestorePartSize(int category) {
    composer_.ComposeChange([&] { RestoreStandardSize(state_.Portrait, category); });
}

void SessionModel::DeleteParts(const std::vector<int>& categories) {
    composer_.ComposeChange([&] { frame::DeleteParts(state_.Portrait, categories, figure_); });
}

void SessionModel::AdjustFace(const FaceSliders& sliders) {
    composer_.ComposeChange([&] { ApplyFaceAdjustment(state_.Portrait, sliders); });
}

void SessionModel::StyleStamp(int slot, const TextEffectValues& look, bool confirmed) {
    StampRecord& stamp = state_.Portrait.Stamps[static_cast<size_t>(slot)];
    // The look is taken over in any case. A history step follows only for a shown stamp and a
    // confirmed choice, so looks that are merely tried out do not fill the history.
    TakeStampLook(stamp, look);
    if (stamp.Shown == -1 && confirmed) {
        RecordStampStep();
    }
}

void SessionModel::ShowStamp(int slot) {
    StampRecord& stamp = state_.Portrait.Stamps[static_cast<size_t>(slot)];
    if (stamp.Text.isEmpty()) {
        // Without text the whole record is reset, its place and look included, so showing an empty
        // stamp amounts to erasing it. Both branches record a step.
        stamp = StampRecord{};
    } else {
        stamp.Shown = -1;
    }
    RecordStampStep();
}

void SessionModel::EraseStamp(int slot) {
    state_.Portrait.Stamps[static_cast<size_t>(slot)] = StampRecord{};
    RecordStampStep();
}

// A hidden stamp does not move and gives false. No history step is recorded here: a run of arrow
// steps becomes one step when EndStampSteps is called.
bool SessionModel::StepStamp(int slot, StampArrow arrow) {
    StampRecord& stamp = state_.Portrait.Stamps[static_cast<size_t>(slot)];
    return stamp.Shown != 0 &&
           frame::StepStamp(stamp, arrow, state_.Portrait.CanvasWidth, state_.Portrait.CanvasHeight);
}

void SessionModel::EndStampSteps(int slot) {
    if (state_.Portrait.Stamps[static_cast<size_t>(slot)].Shown != 0) {
        RecordStampStep();
    }
}

void SessionModel::RecordStampStep() {
    // The stamps are laid out before the step is recorded, so the stored state is the one after
    // the layout.
    composer_.LayOutStamps();
    composer_.RecordHistoryStep();
}

void SessionModel::TakeFirstPartGeometry(platform::Recordset& rows, int category) {
    frame::TakeFirstPartGeometry(state_.Portrait, rows, category);
}

} // namespace frame
