#pragma once

#include "frame/state/FigurePositionSwitch.h"
#include "frame/state/HistoryRing.h"
#include "frame/state/WindowState.h"

#include <cstdint>
#include <optional>

namespace frame {

enum class SnapshotMode : int16_t {
    Save = 0,    // the current state into the slot
    Restore = 1, // the slot back into the current state
};

// `slot` is 1..11. A restore ends with the history's portraitRestored.
void SaveRestoreSnapshot(SnapshotMode mode, int slot, PortraitState& state, WindowState& windows,
                         FigurePositionSwitch& figure, HistoryRing& ring);

// The fresh start of the composition window: counters and flags 0, neither undo nor redo
// possible. The slots keep their contents; they are overwritten before they are read again.
void ResetHistory(HistoryRing& ring);

// Records the state just composed in the next slot and drops the states ahead, except
// while an undo or redo replays a stored state; then announces whether undo and redo are
// possible and ends any undo or redo.
void PushHistory(const PortraitState& state, const WindowState& windows, HistoryRing& ring);

// Edit > "戻る(&U)" and "進む(&R)": restores the neighbouring state and shows the hourglass; the
// caller then reloads the pictures that differ and composes it (the composition's push ends the
// step). False, changing nothing, when there is no such state.
bool UndoPortrait(PortraitState& state, WindowState& windows, FigurePositionSwitch& figure,
                  HistoryRing& ring);
bool RedoPortrait(PortraitState& state, WindowState& windows, FigurePositionSwitch& figure,
                  HistoryRing& ring);

// Whether an undo or redo is being applied: from its restore until a push ends it.
bool Replaying(const HistoryRing& ring);
// Ends an undo or redo that no push ended, as its state could not be shown: the history is back
// at the state shown before it, with undo and redo possible as they were, and announces that. The
// portrait itself is the caller's to put back. Nothing outside undo and redo.
void TakeBackReplay(HistoryRing& ring);

// The slot of the state shown before the undo or redo now being applied (the one after
// the current slot for an undo, before it for a redo); nothing outside undo and redo.
std::optional<int> SlotShownBefore(const HistoryRing& ring);
// The full-size records of that slot, for the part loading to compare with; null outside
// undo and redo.
const PartTable* PartsShownBefore(const HistoryRing& ring);

} // namespace frame
