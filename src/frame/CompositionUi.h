#pragma once

#include "frame/EditWindowPlace.h"
#include "platform/picture/Picture.h"

namespace frame {

// What the part loading and the composition need of the windows and subsystems around them:
// the display-position menu, the composition window with its canvas, the text stamps and the
// history. The composition window implements it, so the core runs without widgets in tests.
class CompositionUi {
public:
    virtual ~CompositionUi() = default;

    // The View menu's display-position item.
    virtual bool IsFigurePositionMenuEnabled() const = 0;
    virtual void DisableFigurePositionMenu() = 0;
    // Enables the display-position menu with exactly mode item `checkedMode` (0..3) checked.
    virtual void EnableFigurePositionMenu(int checkedMode) = 0;

    // The canvas of the composition window: hidden while it is rebuilt, then given its picture.
    virtual void SetCanvasVisible(bool visible) = 0;
    virtual void SetCanvasPicture(const platform::Picture& canvas) = 0;
    // Ends a selection of a part on the canvas with its drag image and frame.
    virtual void EndCanvasSelection() = 0;

    // The composition window's outer size, in twips.
    virtual void ResizeEditWindow(int widthTwips, int heightTwips) = 0;
    // The main window's place and toolbars, and moving the composition window (nothing while
    // it is not loaded).
    virtual MainWindowGeometry MainWindowPlace() const = 0;
    virtual void MoveEditWindow(const EditWindowPlace& place) = 0;

    // Draws the text stamps over the canvas.
    virtual void DrawStamps() = 0;
    // Records the portrait now shown as a history step.
    virtual void PushHistory() = 0;
};

} // namespace frame
