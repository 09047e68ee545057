#pragma once

#include "frame/CompositionUi.h"

namespace frame {

// What the undo history needs of the windows beyond the composition's own seam: the
// composition window's size, and a word to the windows that show values a history step has
// put back.
class HistoryUi : public CompositionUi {
public:
    // The composition window's outer size in twips (set with ResizeEditWindow).
    virtual int EditWindowWidth() const = 0;
    virtual int EditWindowHeight() const = 0;

    // A history step has put a stored state back, face-adjustment and figure values
    // included; windows that show those values (the face-adjustment and figure-position
    // sliders) take them up again, so their next release does not apply stale values.
    virtual void PortraitStateRestored() = 0;

    // After a history step: the part pictures of the restored records, then the portrait.
    virtual void LoadPartImages() = 0;
    virtual void DrawPortrait() = 0;
};

} // namespace frame
