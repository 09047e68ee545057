/*
 * Copies the portrait and the composition window's size into a history slot and back. Storing
 * tidies on the way: empty categories and stamps without text go in as cleared records, so
 * leftovers in them do not come back with an undo. Small records are kept for some categories
 * only, and their figure steps are left out in both directions. Restoring also rebuilds what the
 * slot does not hold, the drawing order and the body's shift, from values it has just put back.
 */
#include "frame/history/HistorySnapshot.h"

#include "common/Category.h"
#include "frame/state/FaceSteps.h"
#include "frame/state/LayerOrder.h"
#include "platform/system/Rounding.h"

#include <algorithm>
#include <array>

namespace frame {

namespace {

// The one-third records of background, body, animal body, hat, animal head and speech
// balloon are not part of a history step.
bool KeepsSmallRecord(int c) {
    static constexpr std::array<int, 6> kWithout{common::kBackgroundCategory, common::kBodyCategory,
                                                 common::kAnimalBodyCategory, common::kHatCategory,
                                                 common::kAnimalTopCategory,  common::kBalloonCategory};
    return std::find(kWithout.begin(), kWithout.end(), c) == kWithout.end();
}

// FileNo through Angle; the figure steps at the end of the record stay as they are.
void CopyThroughAngle(PartRecord& to, const PartRecord& from) {
    // The whole record is assigned and the two steps are put back, so a field added to PartRecord
    // is copied without a change here.
    const int16_t stepX = to.StepX;
    const int16_t stepY = to.StepY;
    to = from;
    to.StepX = stepX;
    to.StepY = stepY;
}

StampRecord StoredStamp(const StampRecord& stamp) {
    if (!stamp.Text.isEmpty()) {
        return stamp;
    }
    // All but the font falls back to the initial values of StampRecord, so place, colours and the
    // shown flag of a stamp without text are lost in the history.
    StampRecord cleared;
    cleared.FontName = QStringLiteral("ＭＳ Ｐゴシック");
    cleared.FontSize = 12;
    return cleared;
}

} // namespace

void StoreSnapshot(HistorySnapshot& snapshot, const PortraitState& state, const WindowState& windows) {
    for (int c = 1; c <= kCategoryCount; ++c) {
        // A file number of 0 marks an empty category. The full-size record decides for the small
        // one too, so values left in a small record beside an empty full-size one are not stored.
        const bool present = state.Parts_Big[c].FileNo != 0;
        snapshot.Parts_Big[c] = present ? state.Parts_Big[c] : PartRecord{};
        if (KeepsSmallRecord(c)) {
            CopyThroughAngle(snapshot.Parts_Small[c], present ? state.Parts_Small[c] : PartRecord{});
        }
        if (c == common::kBackgroundCategory && present) {
            snapshot.BgOnTop = state.BgOnTop;
        }
    }
    snapshot.FigurePosMode = state.FigurePosMode;
    snapshot.FigureStepX = state.FigureStepX;
    snapshot.FigureStepY = state.FigureStepY;
    snapshot.FormWidth = windows.EditWindowWidth;
    snapshot.FormHeight = windows.EditWindowHeight;
    snapshot.FaceWidthStep = state.FaceWidthStep;
    snapshot.FaceHeightStep = state.FaceHeightStep;
    snapshot.EyeSpacingStep = state.EyeSpacingStep;
    snapshot.EyeAngle = state.EyeAngle;
    snapshot.BrowSpacingStep = state.BrowSpacingStep;
    snapshot.BrowAngle = state.BrowAngle;
    for (int slot = 1; slot <= kStampCount; ++slot) {
        snapshot.Stamps[slot] = StoredStamp(state.Stamps[slot]);
    }
}

void RestoreSnapshot(const HistorySnapshot& snapshot, PortraitState& state, WindowState& windows,
                     FigurePositionSwitch& figure) {
    for (int c = 1; c <= kCategoryCount; ++c) {
        // For the other categories the current small record stays, as the slot holds none to put
        // back.
        if (KeepsSmallRecord(c)) {
            CopyThroughAngle(state.Parts_Small[c], snapshot.Parts_Small[c]);
        }
        state.Parts_Big[c] = snapshot.Parts_Big[c];
    }
    state.BgOnTop = snapshot.BgOnTop;
    state.FigurePosMode = snapshot.FigurePosMode;
    state.FigureStepX = snapshot.FigureStepX;
    state.FigureStepY = snapshot.FigureStepY;
    windows.EditWindowWidth = snapshot.FormWidth;
    windows.EditWindowHeight = snapshot.FormHeight;
    // The order is reset first and the user layer placed afterwards, from the Extra that the loop
    // above restored. Before that loop it would be placed by the value from before the restore.
    ResetLayerOrder(state);
    SetUserLayer(state, state.Parts_Big[common::kUserImageCategory].Extra);
    // The switch is given the mode restored above, so this has to follow that assignment.
    if (figure.Applies()) {
        figure.Apply(state.FigurePosMode); // only the chosen position changes
    }
    state.FaceWidthStep = snapshot.FaceWidthStep;
    state.FaceHeightStep = snapshot.FaceHeightStep;
    // The body's shift belongs to the face height; without it an undone height change
    // would leave the body drawn at the later state's shift.
    state.ContourNudgeY = platform::ToInt16(ContourNudgeForStep(state.FaceHeightStep));
    state.EyeSpacingStep = snapshot.EyeSpacingStep;
    state.EyeAngle = snapshot.EyeAngle;
    state.BrowSpacingStep = snapshot.BrowSpacingStep;
    state.BrowAngle = snapshot.BrowAngle;
    for (int slot = 1; slot <= kStampCount; ++slot) {
        state.Stamps[slot] = snapshot.Stamps[slot];
    }
}

} // namespace frame
