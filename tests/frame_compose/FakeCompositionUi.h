/*
 * Implements the CompositionUi interface without a window: commands keep their arguments in plain
 * members and append a word to calls, while the two queries answer from members and are not
 * recorded. The menu state works both ways, since enabling or disabling it changes what the next
 * query returns. Tests compare calls for the order and read the members for the values last given.
 */
#pragma once

#include "frame/CompositionUi.h"

#include <QStringList>

// Stands in for the composition window, the main window's menu, the text stamps and the
// history; records what the core asked of them, in order.
struct FakeCompositionUi : frame::CompositionUi {
    bool menuEnabled = false;
    // Stays -1 until the menu is first enabled; disabling the menu keeps the last mode.
    int checkedMode = -1;
    bool canvasVisible = true;
    platform::Picture canvas;
    int windowWidth = 0; // twips
    int windowHeight = 0;
    frame::MainWindowGeometry mainWindow;
    frame::EditWindowPlace movedTo;
    QStringList calls;

    bool IsFigurePositionMenuEnabled() const override { return menuEnabled; }
    void DisableFigurePositionMenu() override {
        menuEnabled = false;
        calls << QStringLiteral("DisableMenu");
    }
    void EnableFigurePositionMenu(int mode) override {
        menuEnabled = true;
        checkedMode = mode;
        // The mode is part of the word, so "EnableMenu 2" checks the call and its argument
        // together.
        calls << QStringLiteral("EnableMenu %1").arg(mode);
    }
    void SetCanvasVisible(bool visible) override {
        canvasVisible = visible;
        calls << (visible ? QStringLiteral("ShowCanvas") : QStringLiteral("HideCanvas"));
    }
    void SetCanvasPicture(const platform::Picture& picture) override {
        canvas = picture;
        calls << QStringLiteral("SetCanvas");
    }
    void EndCanvasSelection() override { calls << QStringLiteral("EndSelection"); }
    void ResizeEditWindow(int width, int height) override {
        windowWidth = width;
        windowHeight = height;
        calls << QStringLiteral("Resize");
    }
    frame::MainWindowGeometry MainWindowPlace() const override { return mainWindow; }
    void MoveEditWindow(const frame::EditWindowPlace& place) override {
        movedTo = place;
        calls << QStringLiteral("Move");
    }
    void DrawStamps() override { calls << QStringLiteral("DrawStamps"); }
    void PushHistory() override { calls << QStringLiteral("PushHistory"); }
};
