#pragma once

#include "frame/HistoryUi.h"

// Stands in for the main window's undo, redo and display-position items and for the
// composition window's size.
struct FakeHistoryUi : frame::HistoryUi {
    bool undoEnabled = true; // enabled until the history says otherwise
    bool redoEnabled = true;
    bool figureMenuEnabled = true;
    int checkedMode = -1; // -1: no check mark set through the history
    int width = 0;
    int height = 0;
    int restoredNotices = 0;

    bool IsFigurePositionMenuEnabled() const override { return figureMenuEnabled; }
    void DisableFigurePositionMenu() override { figureMenuEnabled = false; }
    void UnloadFigurePositionWindow() override {}

    void EnableUndo(bool enabled) override { undoEnabled = enabled; }
    void EnableRedo(bool enabled) override { redoEnabled = enabled; }
    void CheckFigurePosMode(int mode) override { checkedMode = mode; }
    int CompositionWindowWidth() const override { return width; }
    int CompositionWindowHeight() const override { return height; }
    void SetCompositionWindowSize(int w, int h) override {
        width = w;
        height = h;
    }
    void PortraitStateRestored() override { ++restoredNotices; }
};
