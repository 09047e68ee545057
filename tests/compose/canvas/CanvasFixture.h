#pragma once

#include "frame/composition/PartPictures.h"
#include "frame/state/FigurePositionSwitch.h"
#include "frame/state/PortraitState.h"

#include <QColor>
#include <QStringList>

// The display position of a portrait on a narrow canvas, where it does not apply.
struct NarrowCanvasFigure : frame::FigurePositionSwitch {
    NarrowCanvasFigure() { Withdraw(); }
};

// A part whose box (its standard place) is filled with one colour, in pictures of 300 x 300.
void PutPart(frame::PortraitState& state, frame::PartPictures& pictures, int c, int x, int y, int width,
             int height, QColor colour = Qt::red);

// The blank base of the parts database: white.
platform::Picture WhiteBase(int width = 300, int height = 300);
