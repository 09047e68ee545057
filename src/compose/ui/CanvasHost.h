#pragma once

#include "platform/picture/Picture.h"

namespace compose {

// What the canvas's mouse editing needs of the composition window around it.
class CanvasHost {
public:
    virtual ~CanvasHost() = default;

    // The picture the drag image starts from: the blank base the last composition used.
    virtual platform::Picture DragImageBase() = 0;
    // Draws the text stamps over the canvas again.
    virtual void DrawStamps() = 0;
    // The popups at the mouse pointer: the picked part's, or the one of an empty spot.
    virtual void ShowPartPopup() = 0;
    virtual void ShowEmptySpotPopup() = 0;
    // Reports an imaging error code to the user.
    virtual void ReportImagingError(platform::ImagingError error) = 0;
};

} // namespace compose
