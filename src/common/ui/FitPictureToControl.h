#pragma once

namespace platform {
class ImageControl;
}

namespace common {

// Shows the control's picture as large as the control allows, keeping its aspect ratio,
// centred, and repaints; nothing when the control holds no picture.
void FitPictureToControl(platform::ImageControl& control);

} // namespace common
