#pragma once

#include "frame/CompositionUi.h"

namespace frame {

// What the undo history needs of the windows beyond the composition's own seam: the
// composition window's size.
class HistoryUi : public CompositionUi {
public:
    // The composition window's outer size in twips (set with ResizeEditWindow).
    virtual int EditWindowWidth() const = 0;
    virtual int EditWindowHeight() const = 0;

    // After a history step: the part pictures of the restored records, then the portrait.
    virtual void LoadPartImages() = 0;
    virtual void DrawPortrait() = 0;
};

} // namespace frame
