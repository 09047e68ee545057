#pragma once

#include "compose/ui/CanvasHost.h"
#include "compose/ui/CanvasSelection.h"

// Stands in for the composition window around the canvas: counts what the canvas asks of
// it, and, as the window does, ends the canvas selection when the portrait is drawn anew.
// Set `selection` before the first draw.
struct FakeCanvasHost : compose::CanvasHost {
    compose::CanvasSelection* selection = nullptr;
    platform::Picture base; // the drag image's blank base
    int draws = 0, stamps = 0, partPopups = 0, emptySpotPopups = 0;
    platform::ImagingError error;

    platform::Picture DragImageBase() override { return base; }
    void DrawPortrait() override {
        ++draws;
        selection->EndCanvasSelection();
    }
    void DrawStamps() override { ++stamps; }
    void ShowPartPopup() override { ++partPopups; }
    void ShowEmptySpotPopup() override { ++emptySpotPopups; }
    void ReportImagingError(platform::ImagingError reported) override { error = reported; }
};
