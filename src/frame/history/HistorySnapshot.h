#pragma once

#include "frame/state/FigurePositionSwitch.h"
#include "frame/state/HistoryRing.h"
#include "frame/state/WindowState.h"

namespace frame {

// Stores the current state into `snapshot`. An empty category is stored as all-zero
// records (its geometry is not kept) and an empty background leaves the stored BgOnTop as
// it was; a stamp without text is stored as the cleared stamp.
void StoreSnapshot(HistorySnapshot& snapshot, const PortraitState& state, const WindowState& windows);

// Puts `snapshot` back: every category, the figure position (the chosen display position, where
// it applies), the window size, the drawing order rebuilt from record 2, the face adjustment and
// the stamps.
void RestoreSnapshot(const HistorySnapshot& snapshot, PortraitState& state, WindowState& windows,
                     FigurePositionSwitch& figure);

} // namespace frame
