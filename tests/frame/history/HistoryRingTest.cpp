#include "common/Category.h"
#include "frame/history/History.h"
#include "platform/system/MousePointer.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace frame;

namespace {

// A portrait whose every change is composed and pushed; after an undo or redo the fixture
// stands in for the composition's part loading and drawing, as the session asks them.
class HistoryRingTest : public ::testing::Test {
protected:
    void SetUp() override {
        QObject::connect(&ring, &HistoryRing::historyChanged, [this](bool canUndo, bool canRedo) {
            undoEnabled = canUndo;
            redoEnabled = canRedo;
        });
        ResetHistory(ring);
    }
    void TearDown() override { platform::SetScreenPointer(platform::PointerShape::Default); }

    // State n of the portrait: mouth part n.
    void Change(int n) {
        state.Parts_Big[common::kMouthCategory].FileNo = static_cast<int16_t>(n);
        PushHistory(state, windows, ring);
    }
    void ChangeTimes(int count) {
        for (int n = 1; n <= count; ++n) {
            Change(n);
        }
    }
    int Shown() const { return state.Parts_Big[common::kMouthCategory].FileNo; }
    int ShownBeforeMouth() const {
        const PartTable* parts = PartsShownBefore(ring);
        return parts ? (*parts)[common::kMouthCategory].FileNo : -1;
    }

    bool Undo() { return Replayed(UndoPortrait(state, windows, figure, ring)); }
    bool Redo() { return Replayed(RedoPortrait(state, windows, figure, ring)); }
    bool Replayed(bool stepped) {
        if (stepped) {
            skipSlots.push_back(SlotShownBefore(ring));
            shownBefore.push_back(ShownBeforeMouth());
            hourglassWhileLoading = platform::ScreenPointer() == platform::PointerShape::Hourglass;
            PushHistory(state, windows, ring);
        }
        return stepped;
    }

    PortraitState state;
    WindowState windows;
    FigurePositionSwitch figure;
    HistoryRing ring;
    bool undoEnabled = true; // enabled until the history says otherwise
    bool redoEnabled = true;
    std::vector<std::optional<int>> skipSlots;
    std::vector<int> shownBefore;
    bool hourglassWhileLoading = false;
};

} // namespace

TEST_F(HistoryRingTest, ResetDisablesBothCommandsAndFirstChangeKeepsUndoOff) {
    EXPECT_FALSE(undoEnabled);
    EXPECT_FALSE(redoEnabled);
    EXPECT_FALSE(Undo());
    EXPECT_FALSE(Redo());

    Change(1);
    EXPECT_EQ(ring.HistoryIndex, 1);
    EXPECT_EQ(ring.UndoCount, 1);
    EXPECT_FALSE(undoEnabled);

    Change(2);
    EXPECT_TRUE(undoEnabled);
    EXPECT_FALSE(redoEnabled);
}

TEST_F(HistoryRingTest, RingWrapsToSlotOneAndOffersTenUndos) {
    ChangeTimes(12);
    EXPECT_EQ(ring.HistoryIndex, 1); // slot 1 follows 11
    EXPECT_EQ(ring.UndoCount, 11);
    EXPECT_EQ(ring.History[1].Parts_Big[common::kMouthCategory].FileNo, 12);

    for (int step = 1; step <= 10; ++step) {
        ASSERT_TRUE(Undo()) << step;
        EXPECT_EQ(Shown(), 12 - step);
    }
    EXPECT_EQ(Shown(), 2); // state 1 was overwritten by state 12
    EXPECT_EQ(ring.UndoCount, 1);
    EXPECT_EQ(ring.RedoCount, 10);
    EXPECT_FALSE(undoEnabled);
    EXPECT_TRUE(redoEnabled);
    EXPECT_FALSE(Undo());
    EXPECT_EQ(Shown(), 2);
}

TEST_F(HistoryRingTest, UndoTwiceThenRedoOnceShowsTheFirstUndo) {
    ChangeTimes(3);
    ASSERT_TRUE(Undo());
    EXPECT_EQ(Shown(), 2);
    EXPECT_EQ(ring.UndoCount, 2);
    EXPECT_EQ(ring.RedoCount, 1);
    ASSERT_TRUE(Undo());
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(ring.UndoCount, 1);
    EXPECT_EQ(ring.RedoCount, 2);
    EXPECT_FALSE(undoEnabled);

    ASSERT_TRUE(Redo());
    EXPECT_EQ(Shown(), 2);
    EXPECT_EQ(ring.UndoCount, 2);
    EXPECT_EQ(ring.RedoCount, 1);
    EXPECT_TRUE(undoEnabled);
    EXPECT_TRUE(redoEnabled);
    // The replayed compositions stored nothing and ended their steps.
    EXPECT_EQ(ring.HistoryIndex, 2);
    EXPECT_FALSE(ring.UndoInProgress);
    EXPECT_FALSE(ring.RedoInProgress);
}

TEST_F(HistoryRingTest, NewChangeAfterUndoDropsTheStatesAhead) {
    ChangeTimes(3);
    ASSERT_TRUE(Undo());
    Change(7);
    EXPECT_EQ(ring.HistoryIndex, 3); // the slot after the undone-to state
    EXPECT_EQ(ring.RedoCount, 0);
    EXPECT_FALSE(redoEnabled);
    EXPECT_FALSE(Redo());

    ASSERT_TRUE(Undo());
    EXPECT_EQ(Shown(), 2); // state 3 is gone
}

TEST_F(HistoryRingTest, PartLoadingComparesWithTheStateShownBefore) {
    EXPECT_EQ(SlotShownBefore(ring), std::nullopt);
    EXPECT_EQ(PartsShownBefore(ring), nullptr);
    ChangeTimes(12); // current slot 1, so the neighbours wrap
    ASSERT_TRUE(Undo());
    ASSERT_TRUE(Redo());
    ASSERT_TRUE(Undo());
    ASSERT_TRUE(Undo());

    const std::vector<std::optional<int>> expectedSlots = {1, 11, 1, 11};
    EXPECT_EQ(skipSlots, expectedSlots);
    EXPECT_EQ(shownBefore, (std::vector<int>{12, 11, 12, 11}));
    EXPECT_TRUE(hourglassWhileLoading);
    EXPECT_EQ(SlotShownBefore(ring), std::nullopt);
}

// A step that could not be shown goes back to where it started, also across the ring's wrap; the
// next change is then stored after the state shown.
TEST_F(HistoryRingTest, ATakenBackStepLeavesTheHistoryAsBefore) {
    ChangeTimes(12); // current slot 1, so the neighbours wrap
    ASSERT_TRUE(Undo());
    for (const bool back : {true, false}) {
        const HistorySteps before = ring;
        ASSERT_TRUE(back ? UndoPortrait(state, windows, figure, ring)
                         : RedoPortrait(state, windows, figure, ring));
        undoEnabled = redoEnabled = false;
        EXPECT_TRUE(Replaying(ring));
        TakeBackReplay(ring);
        EXPECT_FALSE(Replaying(ring));
        EXPECT_EQ(ring.HistoryIndex, before.HistoryIndex) << back;
        EXPECT_EQ(ring.UndoCount, before.UndoCount) << back;
        EXPECT_EQ(ring.RedoCount, before.RedoCount) << back;
        EXPECT_TRUE(undoEnabled) << back;
        EXPECT_TRUE(redoEnabled) << back;
    }
    TakeBackReplay(ring); // outside a step: nothing
    EXPECT_EQ(ring.HistoryIndex, 11);
    Change(20);
    EXPECT_EQ(ring.HistoryIndex, 1);
    EXPECT_EQ(ring.RedoCount, 0);
}
