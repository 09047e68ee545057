/*
 * Drives undo and redo of a portrait, using the FileNo of one part as the number of each state.
 * Change pushes a new state; UndoPortrait and RedoPortrait restore a stored one and run the fake's
 * two hooks, of which one notes what part loading would compare with and the other pushes again,
 * as a drawing does. That replayed push must store nothing and must end the step. The tests read
 * the ring's index and counts and the enabled flags that the fake keeps from the ring's signals.
 */
#include "FakeHistoryUi.h"
#include "frame/History.h"
#include "platform/system/MousePointer.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace frame;

namespace {

constexpr int kMouth = 13;

// A portrait whose every change is composed and pushed, with the composition hooks
// standing in for the part loading and the drawing.
class HistoryRingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Runs in the middle of an undo or redo, when SlotShownBefore and PartsShownBefore have an
        // answer; outside a step they give nullopt and null.
        ui.onLoadPartImages = [this] {
            skipSlots.push_back(SlotShownBefore(ring));
            shownBefore.push_back(ShownBeforeMouth());
            hourglassWhileLoading = platform::ScreenPointer() == platform::PointerShape::Hourglass;
        };
        ui.onDrawPortrait = [this] { PushHistory(state, ring, ui); };
        // Has to come before ResetHistory: the fake's undo and redo flags start as true, and the
        // reset's announcement turns them off.
        ui.Follow(ring);
        ResetHistory(ring);
    }
    // The pointer is shared by the whole program, so it is put back for the next test.
    void TearDown() override { platform::SetScreenPointer(platform::PointerShape::Default); }

    // State n of the portrait: mouth part n.
    void Change(int n) {
        state.Parts_Big[kMouth].FileNo = static_cast<int16_t>(n);
        PushHistory(state, ring, ui);
    }
    void ChangeTimes(int count) {
        for (int n = 1; n <= count; ++n) {
            Change(n);
        }
    }
    int Shown() const { return state.Parts_Big[kMouth].FileNo; }
    // Gives -1 when there is no state to compare with; pushed states are numbered from 1.
    int ShownBeforeMouth() const {
        const PartTable* parts = PartsShownBefore(ring);
        return parts ? (*parts)[kMouth].FileNo : -1;
    }

    PortraitState state;
    HistoryRing ring;
    FakeHistoryUi ui;
    std::vector<std::optional<int>> skipSlots;
    std::vector<int> shownBefore;
    bool hourglassWhileLoading = false;
};

} // namespace

TEST_F(HistoryRingTest, ResetDisablesBothCommandsAndFirstChangeKeepsUndoOff) {
    EXPECT_FALSE(ui.undoEnabled);
    EXPECT_FALSE(ui.redoEnabled);
    EXPECT_FALSE(UndoPortrait(state, ring, ui));
    EXPECT_FALSE(RedoPortrait(state, ring, ui));

    Change(1);
    EXPECT_EQ(ring.HistoryIndex, 1);
    // UndoCount includes the current state, so 1 means there is nothing to go back to and undo is
    // offered from 2.
    EXPECT_EQ(ring.UndoCount, 1);
    EXPECT_FALSE(ui.undoEnabled);

    Change(2);
    EXPECT_TRUE(ui.undoEnabled);
    EXPECT_FALSE(ui.redoEnabled);
}

TEST_F(HistoryRingTest, RingWrapsToSlotOneAndOffersTenUndos) {
    ChangeTimes(12);
    // The first eleven changes fill slots 1 to 11; the twelfth returns to slot 1 and replaces
    // state 1, and UndoCount stays at 11.
    EXPECT_EQ(ring.HistoryIndex, 1); // slot 1 follows 11
    EXPECT_EQ(ring.UndoCount, 11);
    EXPECT_EQ(ring.History[1].Parts_Big[kMouth].FileNo, 12);

    for (int step = 1; step <= 10; ++step) {
        ASSERT_TRUE(UndoPortrait(state, ring, ui)) << step;
        EXPECT_EQ(Shown(), 12 - step);
    }
    EXPECT_EQ(Shown(), 2); // state 1 was overwritten by state 12
    EXPECT_EQ(ring.UndoCount, 1);
    // Each undo moves one from UndoCount to RedoCount, so ten steps turn 11 and 0 into 1 and 10.
    EXPECT_EQ(ring.RedoCount, 10);
    EXPECT_FALSE(ui.undoEnabled);
    EXPECT_TRUE(ui.redoEnabled);
    EXPECT_FALSE(UndoPortrait(state, ring, ui));
    EXPECT_EQ(Shown(), 2);
}

TEST_F(HistoryRingTest, UndoTwiceThenRedoOnceShowsTheFirstUndo) {
    ChangeTimes(3);
    ASSERT_TRUE(UndoPortrait(state, ring, ui));
    EXPECT_EQ(Shown(), 2);
    EXPECT_EQ(ring.UndoCount, 2);
    EXPECT_EQ(ring.RedoCount, 1);
    ASSERT_TRUE(UndoPortrait(state, ring, ui));
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(ring.UndoCount, 1);
    EXPECT_EQ(ring.RedoCount, 2);
    EXPECT_FALSE(ui.undoEnabled);

    ASSERT_TRUE(RedoPortrait(state, ring, ui));
    EXPECT_EQ(Shown(), 2);
    EXPECT_EQ(ring.UndoCount, 2);
    EXPECT_EQ(ring.RedoCount, 1);
    EXPECT_TRUE(ui.undoEnabled);
    EXPECT_TRUE(ui.redoEnabled);
    // The replayed compositions stored nothing and ended their steps.
    EXPECT_EQ(ring.HistoryIndex, 2);
    EXPECT_FALSE(ring.UndoInProgress);
    EXPECT_FALSE(ring.RedoInProgress);
}

TEST_F(HistoryRingTest, NewChangeAfterUndoDropsTheStatesAhead) {
    ChangeTimes(3);
    ASSERT_TRUE(UndoPortrait(state, ring, ui));
    Change(7);
    // The undo went back to slot 2, so the new change is written to slot 3, over state 3.
    EXPECT_EQ(ring.HistoryIndex, 3); // the slot after the undone-to state
    EXPECT_EQ(ring.RedoCount, 0);
    EXPECT_FALSE(ui.redoEnabled);
    EXPECT_FALSE(RedoPortrait(state, ring, ui));

    ASSERT_TRUE(UndoPortrait(state, ring, ui));
    EXPECT_EQ(Shown(), 2); // state 3 is gone
}

TEST_F(HistoryRingTest, PartLoadingComparesWithTheStateShownBefore) {
    EXPECT_EQ(SlotShownBefore(ring), std::nullopt);
    EXPECT_EQ(PartsShownBefore(ring), nullptr);
    ChangeTimes(12); // current slot 1, so the neighbours wrap
    ASSERT_TRUE(UndoPortrait(state, ring, ui));
    ASSERT_TRUE(RedoPortrait(state, ring, ui));
    ASSERT_TRUE(UndoPortrait(state, ring, ui));
    ASSERT_TRUE(UndoPortrait(state, ring, ui));

    // State 12 is in slot 1 and state 11 in slot 11. The first undo leaves slot 1, the redo leaves
    // slot 11, and the last two undos leave slots 1 and 11; each step reports the slot it leaves.
    const std::vector<std::optional<int>> expectedSlots = {1, 11, 1, 11};
    EXPECT_EQ(skipSlots, expectedSlots);
    EXPECT_EQ(shownBefore, (std::vector<int>{12, 11, 12, 11}));
    EXPECT_TRUE(hourglassWhileLoading);
    EXPECT_EQ(SlotShownBefore(ring), std::nullopt);
}
