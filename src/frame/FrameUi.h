#pragma once

namespace frame {

// What the portrait edits need of the main window and its tool windows, so the model
// stays free of widgets and tests can stand in for the windows.
class FrameUi {
public:
    virtual ~FrameUi() = default;

    // The View menu's display-position item.
    virtual bool IsFigurePositionMenuEnabled() const = 0;
    virtual void DisableFigurePositionMenu() = 0;
    // Unloads the figure-position window when it is loaded.
    virtual void UnloadFigurePositionWindow() = 0;
};

} // namespace frame
