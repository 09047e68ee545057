#pragma once

#include "compose/CanvasHost.h"
#include "frame/FrameUi.h"
#include "frame/PartPictures.h"
#include "frame/PortraitState.h"

#include <QColor>
#include <QStringList>

// Stands in for the main window's display-position menu and figure-position window.
struct FakeFrameUi : frame::FrameUi {
    bool menuEnabled = false;
    bool IsFigurePositionMenuEnabled() const override { return menuEnabled; }
    void DisableFigurePositionMenu() override { menuEnabled = false; }
    void UnloadFigurePositionWindow() override {}
};

// A part whose box (its standard place) is filled with one colour, in pictures of 300 x 300.
void PutPart(frame::PortraitState& state, frame::PartPictures& pictures, int c, int x, int y, int width,
             int height, QColor colour = Qt::red);

// The blank base of the parts database: white.
platform::Picture WhiteBase(int width = 300, int height = 300);
