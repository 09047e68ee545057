#pragma once

#include "frame/FrameUi.h"

// Stands in for the main window's display-position menu and the figure-position window.
struct FakeFrameUi : frame::FrameUi {
    bool menuEnabled = true;
    bool positionWindowLoaded = false;

    bool IsFigurePositionMenuEnabled() const override { return menuEnabled; }
    void DisableFigurePositionMenu() override { menuEnabled = false; }
    void UnloadFigurePositionWindow() override { positionWindowLoaded = false; }
};
