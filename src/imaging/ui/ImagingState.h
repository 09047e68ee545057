#pragma once

#include "imaging/ChildWindowList.h"

#include <QPointer>
#include <cstdint>

namespace frame {
class PelmoraSession;
}
namespace platform {
class ImageControl;
}

namespace imaging {

// What the image windows, their commands and their dialogs share.
struct ImagingState {
    // The picture whose size the size dialog reads; set by whoever opens that dialog.
    QPointer<const platform::ImageControl> ResizeSource;
    ChildWindowList Children;
    // The handle the last image window of the run was given; each new one takes the next.
    int32_t LastViewerHandle = 0;
};

// The session's instance, zeroed when first asked for.
ImagingState& Imaging(frame::PelmoraSession& session);

} // namespace imaging
