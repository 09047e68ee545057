/*
 * Checks what SaveRestoreSnapshot puts into a history slot and what it brings back. A typical test
 * fills the portrait, saves it, changes the live state, restores and compares; slots are addressed
 * directly, without push, undo or redo. A slot is not a plain copy: removed parts and stamps
 * without text are stored as cleared records, some small records are left out, and the drawing
 * order is derived on restore. Signals from the ring and the figure switch tell the fixture what a
 * restore applied.
 */
#include "common/Category.h"
#include "frame/history/History.h"
#include "frame/state/LayerOrder.h"

#include <gtest/gtest.h>

using namespace frame;

namespace {

PartRecord Part(int16_t fileNo, int16_t x) {
    PartRecord r;
    r.FileNo = fileNo;
    r.X = x;
    r.Y = 40;
    r.StdX = 100;
    r.StdY = 50;
    r.Width = 60;
    r.Height = 30;
    r.DeltaW = 5;
    r.DeltaH = -2;
    r.Extra = 1;
    r.Angle = -300;
    r.StepX = 4;
    r.StepY = 2;
    return r;
}

class HistorySnapshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetLayerOrder(state);
        QObject::connect(&ring, &HistoryRing::portraitRestored, [this] { ++restoredNotices; });
        QObject::connect(&figure, &FigurePositionSwitch::applied, [this](int mode) { appliedMode = mode; });
        ResetHistory(ring);
    }
    void Save(int slot) { SaveRestoreSnapshot(SnapshotMode::Save, slot, state, windows, figure, ring); }
    void Restore(int slot) { SaveRestoreSnapshot(SnapshotMode::Restore, slot, state, windows, figure, ring); }

    PortraitState state;
    WindowState windows;
    FigurePositionSwitch figure;
    HistoryRing ring;
    int appliedMode = -1; // -1: no display position applied through the history
    int restoredNotices = 0;
};

} // namespace

TEST_F(HistorySnapshotTest, RestorePutsBackEverythingItSavedAndTellsTheWindows) {
    state.Parts_Big[common::kMouthCategory] = Part(3, 120);
    state.Parts_Small[common::kMouthCategory] = Part(3, 40);
    state.FigurePosMode = 3;
    state.FigureStepX = 17;
    state.FigureStepY = -5;
    state.FaceWidthStep = 2;
    state.FaceHeightStep = -1;
    state.ContourNudgeY = 2;
    state.EyeSpacingStep = -2;
    state.EyeAngle = 45;
    state.BrowSpacingStep = 1;
    state.BrowAngle = -30;
    state.Stamps[3].Text = QStringLiteral("ﾃｽﾄ");
    state.Stamps[3].Shown = -1;
    state.Stamps[3].TextLeft = -5;
    windows.EditWindowWidth = 8625;
    windows.EditWindowHeight = 5925;
    Save(4);
    const PortraitState saved = state;

    // Everything compared at the end gets another value here, so a field that the restore skips
    // cannot pass by having been left alone.
    state.Parts_Big[common::kMouthCategory] = Part(5, 130);
    state.Parts_Small[common::kMouthCategory] = Part(5, 43);
    state.FigurePosMode = 1;
    state.FigureStepX = state.FigureStepY = 0;
    state.FaceWidthStep = state.FaceHeightStep = state.EyeSpacingStep = state.BrowSpacingStep = 0;
    state.EyeAngle = state.BrowAngle = 0;
    state.ContourNudgeY = -2;
    state.Stamps[3] = StampRecord{};
    windows.EditWindowWidth = windows.EditWindowHeight = 0;
    Restore(4);

    EXPECT_EQ(state.Parts_Big, saved.Parts_Big);
    EXPECT_EQ(state.Parts_Small, saved.Parts_Small);
    EXPECT_EQ(state.FigurePosMode, 3);
    EXPECT_EQ(state.FigureStepX, 17);
    EXPECT_EQ(state.FigureStepY, -5);
    EXPECT_EQ(state.FaceWidthStep, 2);
    EXPECT_EQ(state.FaceHeightStep, -1);
    EXPECT_EQ(state.ContourNudgeY, 2); // follows the restored height step
    EXPECT_EQ(state.EyeSpacingStep, -2);
    EXPECT_EQ(state.EyeAngle, 45);
    EXPECT_EQ(state.BrowSpacingStep, 1);
    EXPECT_EQ(state.BrowAngle, -30);
    EXPECT_EQ(state.Stamps[3], saved.Stamps[3]);
    EXPECT_EQ(windows.EditWindowWidth, 8625);
    EXPECT_EQ(windows.EditWindowHeight, 5925);
    EXPECT_EQ(appliedMode, 3);
    // One notice for the restore; neither the reset in SetUp nor the save sends one.
    EXPECT_EQ(restoredNotices, 1);
}

TEST_F(HistorySnapshotTest, TheRestoredDisplayPositionIsAppliedOnlyWhereItApplies) {
    state.FigurePosMode = 2;
    Save(1);
    // After Withdraw a restore must not bring the position back into effect, even though the slot
    // holds mode 2.
    figure.Withdraw();
    Restore(1);
    EXPECT_EQ(appliedMode, -1);
    EXPECT_FALSE(figure.Applies());
    // The position applies again, but with mode 0, so the 2 below can only come from the restore.
    figure.Apply(0);
    Restore(1);
    EXPECT_EQ(appliedMode, 2);
}

TEST_F(HistorySnapshotTest, EmptiedCategoryComesBackAsAllZeroRecords) {
    state.Parts_Big[common::kMouthCategory] = Part(0, 120); // removed: the record kept its geometry
    state.Parts_Small[common::kMouthCategory] = Part(0, 40);
    Save(1);
    state.Parts_Big[common::kMouthCategory] = Part(6, 90);
    state.Parts_Small[common::kMouthCategory] = Part(6, 30);
    Restore(1);

    // FileNo 0 means no part, so the old geometry, such as X 120, is dropped and the whole record
    // is zero.
    EXPECT_EQ(state.Parts_Big[common::kMouthCategory], PartRecord{});
    // The restore overwrites the small record only up to Angle; StepX and StepY stay as they are
    // in the live Part(6, 30).
    PartRecord smallThroughAngle;
    smallThroughAngle.StepX = 4; // the one-third steps are not part of a step
    smallThroughAngle.StepY = 2;
    EXPECT_EQ(state.Parts_Small[common::kMouthCategory], smallThroughAngle);
}

TEST_F(HistorySnapshotTest, OneThirdRecordsOfBodyAndCanvasCategoriesAreNotKept) {
    state.Parts_Big[common::kBodyCategory] = Part(2, 10);
    state.Parts_Small[common::kBodyCategory] = Part(2, 3);
    Save(1);
    state.Parts_Small[common::kBodyCategory] = Part(2, 9);
    Restore(1);
    // X is still 9, the live value, and not the saved 3: the restore does not touch the small body
    // record.
    EXPECT_EQ(state.Parts_Small[common::kBodyCategory], Part(2, 9));
    EXPECT_EQ(state.Parts_Big[common::kBodyCategory], Part(2, 10));
}

TEST_F(HistorySnapshotTest, StampWithoutTextIsStoredAsTheClearedStamp) {
    StampRecord deleted;
    deleted.FontName = QStringLiteral("IPAMincho");
    deleted.FontSize = 30;
    deleted.FontBold = -1;
    deleted.Color1 = 0xFF;
    deleted.TextLeft = 12;
    deleted.Shown = -1;
    state.Stamps[2] = deleted;
    StampRecord kept = deleted;
    // This stamp differs from deleted only in its text, so the text alone decides: stamp 2 is
    // cleared although its Shown is -1, and stamp 5 is kept whole.
    kept.Text = QStringLiteral("似顔絵");
    state.Stamps[5] = kept;
    Save(1);

    StampRecord cleared;
    cleared.FontName = QStringLiteral("ＭＳ Ｐゴシック");
    cleared.FontSize = 12;
    EXPECT_EQ(ring.History[1].Stamps[2], cleared);
    EXPECT_EQ(ring.History[1].Stamps[5], kept);
}

TEST_F(HistorySnapshotTest, EmptyBackgroundLeavesTheStoredDrawingRule) {
    state.Parts_Big[common::kBackgroundCategory] = Part(1, 0);
    state.BgOnTop = 1;
    Save(1);
    state.Parts_Big[common::kBackgroundCategory].FileNo = 0;
    state.BgOnTop = 0;
    // The second save goes to the same slot. With no background part it clears the part record but
    // leaves BgOnTop from the first save, so a slot's BgOnTop can be older than the rest of it.
    Save(1);
    EXPECT_EQ(ring.History[1].BgOnTop, 1);
    EXPECT_EQ(ring.History[1].Parts_Big[common::kBackgroundCategory], PartRecord{});
}

TEST_F(HistorySnapshotTest, DrawingOrderIsRebuiltFromTheRestoredUserImageRecord) {
    struct Case {
        int16_t extra;
        int place; // where the user image ends up
    };
    // Extra holds the place: 5, 1 and 22 are taken as they are, and 0 falls back to place 2.
    for (const Case& test : {Case{5, 5}, Case{1, 1}, Case{22, 22}, Case{0, 2}}) {
        state.Parts_Big[common::kUserImageCategory] = Part(1, 0);
        state.Parts_Big[common::kUserImageCategory].Extra = test.extra;
        // From the second pass on, the live order still has the image where the pass before left
        // it, for example at 5 while Extra is 1. The restore gives place 1, so it follows Extra
        // and not the order at the time of the save.
        Save(1);
        SetUserLayer(state, 9); // a later move that the restore must undo
        Restore(1);

        // Comparing with a freshly reset order shows that moves do not pile up: the other
        // categories stand as after one single move.
        PortraitState expected;
        ResetLayerOrder(expected);
        SetUserLayer(expected, test.place);
        EXPECT_EQ(state.Layer_Order, expected.Layer_Order) << test.extra;
        EXPECT_EQ(state.Layer_Order[test.place], common::kUserImageCategory) << test.extra;
    }
}
