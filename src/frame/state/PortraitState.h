#pragma once

#include "frame/state/PartRecord.h"
#include "frame/state/StampRecord.h"

#include <array>
#include <cstdint>

namespace frame {

// The display position whose figure steps the figure-position window sets freely.
inline constexpr int16_t kOtherFigurePosition = 3;

// Drawing place 1..22 -> category; element 0 is never used.
using LayerTable = std::array<int16_t, kCategoryCount + 1>;

// The portrait as the program holds it: part records, drawing order, figure position,
// canvas and face-adjustment state, and the text stamps. All of it starts zeroed.
struct PortraitState {
    PartTable Parts_Big{};   // canvas scale; alone decides which categories hold a part
    PartTable Parts_Small{}; // one third of that, for the palette's thumbnails
    LayerTable Layer_Order{};
    std::array<int16_t, kCategoryCount + 1> Cur_FileNo{}; // part drawn by the last composition

    // Figure position on the wide canvas.
    int16_t FigurePosMode = 0; // 0 left, 1 centre, 2 right, 3 other
    int16_t FigureStepX = 0;   // -3..17, 20 pixels a step
    int16_t FigureStepY = 0;   // -5..9, 10 pixels a step

    // Canvas of the last composition.
    int16_t CanvasWidth = 0;
    int16_t CanvasHeight = 0;
    int16_t UserImageCanvas = 0; // 0 fits, 1 tall, 2 wide
    int16_t BgOnTop = 0;
    int16_t ContourNudgeY = 0;

    // Face adjustment.
    int16_t FaceWidthStep = 0;
    int16_t FaceHeightStep = 0;
    int16_t EyeSpacingStep = 0;
    int16_t BrowSpacingStep = 0;
    int32_t EyeAngle = 0; // whole degrees
    int32_t BrowAngle = 0;

    // Option part (category 17) at one third, for the palette's previews.
    int16_t OptionPreviewX = 0;
    int16_t OptionPreviewY = 0;
    int16_t OptionPreviewW = 0;
    int16_t OptionPreviewH = 0;
    int16_t OptionPreviewPosX = 0;
    int16_t OptionPreviewPosY = 0;

    StampTable Stamps{};

    bool operator==(const PortraitState&) const = default;
};

} // namespace frame
