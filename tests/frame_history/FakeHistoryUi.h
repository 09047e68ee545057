#pragma once

#include "frame/HistoryRing.h"
#include "frame/HistoryUi.h"

#include <functional>

// Stands in for the main window's undo, redo and display-position items and for the
// composition window's size; the canvas calls are not used by the history.
struct FakeHistoryUi : frame::HistoryUi {
    bool undoEnabled = true; // enabled until the history says otherwise
    bool redoEnabled = true;
    bool figureMenuEnabled = true;
    int checkedMode = -1; // -1: no check mark set through the history
    int width = 0;
    int height = 0;
    int restoredNotices = 0;
    std::function<void()> onLoadPartImages = [] {};
    std::function<void()> onDrawPortrait = [] {};

    // Follows the history's announcements, as the main window and the sliders do.
    void Follow(frame::HistoryRing& ring) {
        QObject::connect(&ring, &frame::HistoryRing::historyChanged, [this](bool canUndo, bool canRedo) {
            undoEnabled = canUndo;
            redoEnabled = canRedo;
        });
        QObject::connect(&ring, &frame::HistoryRing::portraitRestored, [this] { ++restoredNotices; });
    }

    bool IsFigurePositionMenuEnabled() const override { return figureMenuEnabled; }
    void DisableFigurePositionMenu() override { figureMenuEnabled = false; }
    void EnableFigurePositionMenu(int mode) override {
        figureMenuEnabled = true;
        checkedMode = mode;
    }

    void SetCanvasVisible(bool) override {}
    void SetCanvasPicture(const platform::Picture&) override {}
    void EndCanvasSelection() override {}
    void ResizeEditWindow(int w, int h) override {
        width = w;
        height = h;
    }
    frame::MainWindowGeometry MainWindowPlace() const override { return {}; }
    void MoveEditWindow(const frame::EditWindowPlace&) override {}
    void DrawStamps() override {}
    void PushHistory() override {}

    int EditWindowWidth() const override { return width; }
    int EditWindowHeight() const override { return height; }
    void LoadPartImages() override { onLoadPartImages(); }
    void DrawPortrait() override { onDrawPortrait(); }
};
