/*
 * Moves undo and redo through a ring of stored states. A push writes the next slot and drops the
 * states ahead; an undo or redo moves the place, restores that slot and raises a flag that stays
 * up until the push of the following composition, or a take-back, lowers it. While a flag is up a
 * push stores nothing, so a replayed state is not added a second time. The current state counts
 * among those behind, which is why undo needs a count above 1.
 */
#include "frame/history/History.h"

#include "frame/history/HistorySnapshot.h"
#include "platform/system/MousePointer.h"

#include <algorithm>

namespace frame {

namespace {

// Slots run from 1: the 0 of a reset ring leads to slot 1, and so does the last slot.
int NextSlot(int slot) {
    return slot % kHistorySlots + 1;
}

int PreviousSlot(int slot) {
    return slot <= 1 ? kHistorySlots : slot - 1;
}

void AnnounceCommandStates(HistoryRing& ring) {
    emit ring.historyChanged(ring.UndoCount > 1, ring.RedoCount > 0);
}

enum class Direction { Back, Forward };

// The history's place one state back or forward, with the counts of the states behind and ahead.
void MovePlace(Direction direction, HistoryRing& ring) {
    // The sum of the counts stays the same: from slot 3 with counts 3 and 0, a step back gives
    // slot 2 with 2 and 1.
    const bool back = direction == Direction::Back;
    ring.HistoryIndex =
        static_cast<int16_t>(back ? PreviousSlot(ring.HistoryIndex) : NextSlot(ring.HistoryIndex));
    ring.UndoCount = static_cast<int16_t>(ring.UndoCount + (back ? -1 : 1));
    ring.RedoCount = static_cast<int16_t>(ring.RedoCount + (back ? 1 : -1));
}

bool ReplayStep(Direction direction, PortraitState& state, WindowState& windows, FigurePositionSwitch& figure,
                HistoryRing& ring) {
    const bool back = direction == Direction::Back;
    if (back ? ring.UndoCount <= 1 : ring.RedoCount <= 0) {
        return false;
    }
    platform::SetScreenPointer(platform::PointerShape::Hourglass);
    (back ? ring.UndoInProgress : ring.RedoInProgress) = true;
    // The place moves before the restore, which reads the slot at the new index. The flag is
    // already up when portraitRestored goes out.
    MovePlace(direction, ring);
    SaveRestoreSnapshot(SnapshotMode::Restore, ring.HistoryIndex, state, windows, figure, ring);
    return true;
}

} // namespace

void SaveRestoreSnapshot(SnapshotMode mode, int slot, PortraitState& state, WindowState& windows,
                         FigurePositionSwitch& figure, HistoryRing& ring) {
    HistorySnapshot& snapshot = ring.History[slot];
    if (mode == SnapshotMode::Save) {
        StoreSnapshot(snapshot, state, windows);
    } else {
        RestoreSnapshot(snapshot, state, windows, figure);
        emit ring.portraitRestored();
    }
}

void ResetHistory(HistoryRing& ring) {
    ring.HistoryIndex = 0;
    ring.UndoCount = 0;
    ring.RedoCount = 0;
    ring.UndoInProgress = false;
    ring.RedoInProgress = false;
    AnnounceCommandStates(ring);
}

void PushHistory(const PortraitState& state, const WindowState& windows, HistoryRing& ring) {
    if (!ring.UndoInProgress && !ring.RedoInProgress) {
        ring.HistoryIndex = static_cast<int16_t>(NextSlot(ring.HistoryIndex));
        StoreSnapshot(ring.History[ring.HistoryIndex], state, windows);
        // Once the ring is full, a push overwrites the oldest state and the count stays at
        // kHistorySlots.
        ring.UndoCount = static_cast<int16_t>(std::min(ring.UndoCount + 1, kHistorySlots));
        ring.RedoCount = 0;
    }
    // Listeners are told while the flags of a replay are still up; Replaying turns false only
    // afterwards.
    AnnounceCommandStates(ring);
    ring.UndoInProgress = false;
    ring.RedoInProgress = false;
}

bool UndoPortrait(PortraitState& state, WindowState& windows, FigurePositionSwitch& figure,
                  HistoryRing& ring) {
    return ReplayStep(Direction::Back, state, windows, figure, ring);
}

bool RedoPortrait(PortraitState& state, WindowState& windows, FigurePositionSwitch& figure,
                  HistoryRing& ring) {
    return ReplayStep(Direction::Forward, state, windows, figure, ring);
}

bool Replaying(const HistoryRing& ring) {
    return ring.UndoInProgress || ring.RedoInProgress;
}

void TakeBackReplay(HistoryRing& ring) {
    if (!Replaying(ring)) {
        return;
    }
    // The opposite step cancels the move, so the flag has to be read before both are cleared.
    MovePlace(ring.UndoInProgress ? Direction::Forward : Direction::Back, ring);
    ring.UndoInProgress = false;
    ring.RedoInProgress = false;
    AnnounceCommandStates(ring);
}

std::optional<int> SlotShownBefore(const HistoryRing& ring) {
    if (ring.UndoInProgress) {
        // After an undo from slot 3 to slot 2 this gives 3.
        return NextSlot(ring.HistoryIndex);
    }
    if (ring.RedoInProgress) {
        return PreviousSlot(ring.HistoryIndex);
    }
    return std::nullopt;
}

const PartTable* PartsShownBefore(const HistoryRing& ring) {
    const std::optional<int> slot = SlotShownBefore(ring);
    return slot ? &ring.History[*slot].Parts_Big : nullptr;
}

} // namespace frame
