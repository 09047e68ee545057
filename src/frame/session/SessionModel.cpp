#include "frame/session/SessionModel.h"

#include "common/Category.h"
#include "frame/composition/PartEdits.h"
#include "frame/document/PortraitDocument.h"
#include "frame/document/Settings.h"
#include "frame/history/History.h"
#include "frame/state/LayerOrder.h"
#include "platform/system/MousePointer.h"
#include "platform/system/Rounding.h"

namespace frame {

namespace {

// The figure steps of the three fixed display positions: the figure offset of the centre
// and the right position equals 7 and 14 free steps.
int16_t FixedStepX(int mode) {
    static constexpr int16_t kSteps[] = {0, 7, 14};
    return kSteps[mode];
}

} // namespace

SessionModel::SessionModel(QObject* parent) : QObject(parent) {
    // Direct, so the undo and redo commands follow within the push or reset itself, and the
    // sliders take the restored values up before the restored portrait is composed.
    connect(&History, &HistoryRing::historyChanged, this, &SessionModel::historyChanged,
            Qt::DirectConnection);
    connect(&History, &HistoryRing::portraitRestored, this, &SessionModel::portraitRestored,
            Qt::DirectConnection);
}

void SessionModel::StartRun(const QString& appPath, const QString& documentName) {
    Document.PortraitFileName = documentName;
    Document.AppPath = appPath;
    Settings = ReadOptions(appPath);
    Windows.ToolbarVisible = {true, true, false};
    Windows.SelWinLeft = Windows.SelWinTop = 0;
    Windows.CharWinLeft = Windows.CharWinTop = 0;
    Windows.PosWinLeft = Windows.PosWinTop = 0;
    Windows.AppClosing = 0;
    ResetLayerOrder(Portrait);
}

void SessionModel::StartNewPortrait() {
    Portrait.FigurePosMode = 0;
    Portrait.FigureStepX = 0;
    Portrait.FigureStepY = 0;
    for (const int c : {common::kBackgroundCategory, common::kBalloonCategory}) {
        Portrait.Parts_Big[c].StepX = 0;
        Portrait.Parts_Big[c].StepY = 0;
    }
    Portrait.UserImageCanvas = 0;
    for (int slot = 1; slot <= kStampCount; ++slot) {
        Portrait.Stamps[slot] = StampRecord{};
    }
    Document.NewLayout = true;
    Document.PortraitFileName.clear();
}

PortraitReadResult SessionModel::OpenPortrait(const QString& name) {
    PortraitReadResult loaded = OpenPortraitDocument(Portrait, Document, name);
    return loaded;
}

void SessionModel::SetPortraitFileName(const QString& name) {
    Document.PortraitFileName = name;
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
    if (!Composition.IsOpen()) {
        return false;
    }
    const platform::HourglassPointer pointer;
    const ShownState shown{Portrait, Windows.EditWindowWidth, Windows.EditWindowHeight,
                           FigurePosition.Applies(), Composition.Pictures()};
    if (!restore(Portrait, Windows, FigurePosition, History)) {
        return false;
    }
    try {
        if (Composition.LoadParts()) {
            Composition.Compose();
        }
    } catch (...) {
        TakeBack(shown);
        throw;
    }
    if (Replaying(History)) {
        TakeBack(shown);
        return false;
    }
    return true;
}

void SessionModel::TakeBack(const ShownState& shown) {
    Portrait = shown.portrait;
    Windows.EditWindowWidth = shown.windowWidth;
    Windows.EditWindowHeight = shown.windowHeight;
    Composition.Pictures() = shown.pictures;
    TakeBackReplay(History);
    if (shown.figureApplies) {
        FigurePosition.Apply(Portrait.FigurePosMode);
    } else if (FigurePosition.Applies()) {
        FigurePosition.Withdraw();
    }
    emit portraitRestored();
}

void SessionModel::SetFigurePosition(int mode) {
    if (mode != kOtherFigurePosition) {
        Portrait.FigureStepX = FixedStepX(mode);
        Portrait.FigureStepY = 0;
    }
    Portrait.FigurePosMode = platform::ToInt16(mode);
    for (const int c : {common::kBackgroundCategory, common::kBalloonCategory}) {
        if (Portrait.Parts_Big[c].FileNo != 0) {
            Portrait.Parts_Big[c].Extra = platform::ToInt16(mode);
        }
    }
    emit figurePositionChosen(mode);
}

void SessionModel::SetPartVariant(int category, int variant) {
    Portrait.Parts_Big[static_cast<size_t>(category)].Extra = platform::ToInt16(variant);
}

void SessionModel::SetStamp(int slot, const StampRecord& stamp) {
    Portrait.Stamps[static_cast<size_t>(slot)] = stamp;
}

void SessionModel::SetStampText(int slot, const QString& text) {
    StampRecord& stamp = Portrait.Stamps[static_cast<size_t>(slot)];
    stamp.Text = text;
    if (text.isEmpty()) {
        stamp.Shown = 0;
    }
}

void SessionModel::ShowStamp(int slot) {
    StampRecord& stamp = Portrait.Stamps[static_cast<size_t>(slot)];
    if (stamp.Text.isEmpty()) {
        stamp = StampRecord{};
    } else {
        stamp.Shown = -1;
    }
}

void SessionModel::MoveStamp(int slot, int16_t left, int16_t top) {
    StampRecord& stamp = Portrait.Stamps[static_cast<size_t>(slot)];
    stamp.TextLeft = left;
    stamp.TextTop = top;
}

void SessionModel::SetEditedStamp(int slot) {
    Windows.EditedStamp = platform::ToInt16(slot);
}

void SessionModel::SetExportReopen(int16_t reopen) {
    Document.ExportReopen = reopen;
}

void SessionModel::CompositionWindowLoaded(bool lowColorDisplay) {
    FillFileTypeTables(FileTypes);
    if (Document.NewLayout) {
        // The part loading takes the places and sizes from the database.
        for (int c = 1; c <= kCategoryCount; ++c) {
            PartRecord& record = Portrait.Parts_Big[c];
            record.FileNo = 0;
            record.DeltaW = 0;
            record.DeltaH = 0;
            record.Extra = 0;
            record.Angle = 0;
            record.StepX = 0;
            record.StepY = 0;
        }
        for (const int c : common::kFaceCategories) {
            Portrait.Parts_Big[c].FileNo = Settings.DefaultFaceOption;
        }
        Portrait.FigureStepX = 0;
        Portrait.FigureStepY = 0;
    }
    Portrait.Cur_FileNo.fill(0);
    Documents.LowColorDisplay = lowColorDisplay;
    Documents.EditFormLoaded = true;
    Document.ExportReopen = 0;
    emit compositionNamed(Document.PortraitFileName);
    ResetHistory(History);
}

void SessionModel::CompositionWindowClosed() {
    Documents.EditFormLoaded = false;
    Portrait.FaceWidthStep = 0;
    Portrait.FaceHeightStep = 0;
    Portrait.EyeSpacingStep = 0;
    Portrait.EyeAngle = 0;
    Portrait.BrowSpacingStep = 0;
    Portrait.BrowAngle = 0;
    Portrait.OptionPreviewX = 0;
    Portrait.OptionPreviewY = 0;
    Portrait.OptionPreviewW = 0;
    Portrait.OptionPreviewH = 0;
    Portrait.OptionPreviewPosX = 0;
    Portrait.OptionPreviewPosY = 0;
}

void SessionModel::SetLowColorDisplay(bool lowColorDisplay) {
    Documents.LowColorDisplay = lowColorDisplay;
}

void SessionModel::SetPrintSource(int16_t source) {
    Documents.PrintSource = source;
}

void SessionModel::SetAppClosing(bool closing) {
    Windows.AppClosing = closing ? 1 : 0;
}

void SessionModel::SetToolbarVisible(int toolbar, bool visible) {
    Windows.ToolbarVisible[static_cast<size_t>(toolbar)] = visible;
}

void SessionModel::SetCharacterWindowPlace(int16_t left, int16_t top) {
    Windows.CharWinLeft = left;
    Windows.CharWinTop = top;
}

void SessionModel::SetPositionWindowPlace(int16_t left, int16_t top) {
    Windows.PosWinLeft = left;
    Windows.PosWinTop = top;
}

void SessionModel::ChoosePaletteCategory(int c) {
    frame::ChoosePaletteCategory(Palette, c);
}

void SessionModel::PaletteOpened() {
    Palette.SelectFormOpen = true;
}

void SessionModel::PaletteClosed(int16_t left, int16_t top) {
    Windows.SelWinLeft = left;
    Windows.SelWinTop = top;
    Palette.SelectFormOpen = false;
}

void SessionModel::SetSaveAsTarget(int16_t typeSlot, const QString& path) {
    FileIO.SaveTypeIndex = typeSlot;
    FileIO.SavePath = path;
}

void SessionModel::SetSaveOptions(int16_t typeSlot, bool multipage) {
    FileIO.SaveTypeIndex = typeSlot;
    FileIO.SaveMultipage = multipage;
}

void SessionModel::SetConvertMultipage(bool multipage) {
    FileIO.ConvertMultipage = multipage;
}

platform::FileResult SessionModel::SavePortrait(const QString& name) {
    DropFixedFigureSteps(Portrait);
    return frame::SavePortrait(Portrait, name);
}

EditWindowPlace SessionModel::PlaceCompositionWindow(const MainWindowGeometry& main) {
    const EditWindowPlace place = EditWindowPlaceFor(main);
    Windows.EditWindowTop = place.top;
    Windows.EditWindowLeft = place.left;
    Windows.CascadeTop = place.top;
    Windows.CascadeLeft = place.left;
    return place;
}

void SessionModel::MoveUserLayer(bool up) {
    frame::MoveUserLayer(Portrait, up);
    Composition.Compose();
}

void SessionModel::ErasePart(int category, int side) {
    frame::ErasePart(Portrait, category, side, FigurePosition);
    Composition.Compose();
}

bool SessionModel::MoveFigure(FigureAxis axis, int step) {
    if (!SetFigureStep(Portrait, axis, step)) {
        return false;
    }
    SetFigurePosition(kOtherFigurePosition);
    Composition.Compose();
    return true;
}

platform::FileResult SessionModel::StoreOptions(const OptionChoices& choices) {
    return frame::StoreOptions(Settings, choices, Document.AppPath);
}

void SessionModel::AdjustFace(const FaceSliders& sliders) {
    ApplyFaceAdjustment(Portrait, sliders);
    Composition.Compose();
}

void SessionModel::TakeFirstPartGeometry(platform::Recordset& rows, int category) {
    frame::TakeFirstPartGeometry(Portrait, rows, category);
}

} // namespace frame
