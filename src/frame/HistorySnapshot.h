#pragma once

#include "frame/HistoryUi.h"
#include "frame/PortraitState.h"

#include <cstdint>

namespace frame {

// One portrait state of the undo history: records, figure position, background rule,
// face adjustment and text stamps, never pictures.
struct HistorySnapshot {
    PartTable Parts_Big{};
    PartTable Parts_Small{};
    int16_t FormWidth = 0; // composition window, twips
    int16_t FormHeight = 0;
    int16_t FigurePosMode = 0;
    int16_t FigureStepX = 0;
    int16_t FigureStepY = 0;
    int16_t BgOnTop = 0;
    int16_t FaceWidthStep = 0;
    int16_t FaceHeightStep = 0;
    int16_t EyeSpacingStep = 0;
    int32_t EyeAngle = 0;
    int16_t BrowSpacingStep = 0;
    int32_t BrowAngle = 0;
    StampTable Stamps{};
};

// Stores the current state into `snapshot`. An empty category is stored as all-zero
// records (its geometry is not kept) and an empty background leaves the stored BgOnTop as
// it was; a stamp without text is stored as the cleared stamp.
void StoreSnapshot(HistorySnapshot& snapshot, const PortraitState& state, const HistoryUi& ui);

// Puts `snapshot` back: every category, the figure position, the window size, the drawing
// order rebuilt from record 2, the face adjustment and the stamps; then tells the windows.
void RestoreSnapshot(const HistorySnapshot& snapshot, PortraitState& state, HistoryUi& ui);

} // namespace frame
