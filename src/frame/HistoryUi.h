#pragma once

#include "frame/FrameUi.h"

namespace frame {

// What the undo history needs of the windows: the main window's undo and redo commands,
// its display-position check marks, and the composition window's size.
class HistoryUi : public FrameUi {
public:
    // Edit > "戻る(&U)" with file-toolbar button 6; Edit > "進む(&R)" with button 7.
    virtual void EnableUndo(bool enabled) = 0;
    virtual void EnableRedo(bool enabled) = 0;

    // Checks item `mode` (0..3) of the display-position menu and unchecks the other three.
    virtual void CheckFigurePosMode(int mode) = 0;

    // The composition window's outer size in twips.
    virtual int CompositionWindowWidth() const = 0;
    virtual int CompositionWindowHeight() const = 0;
    virtual void SetCompositionWindowSize(int width, int height) = 0;

    // A history step has put a stored state back, face-adjustment and figure values
    // included; windows that show those values take them up again.
    virtual void PortraitStateRestored() = 0;
};

} // namespace frame
