#pragma once

class QWidget;

namespace platform {
class ImageControl;
}

namespace frame {

// The imaging control `Lead_view` of a document window (the composition window or an image
// window); null for no window or a window without one.
platform::ImageControl* LeadView(QWidget* documentWindow);

} // namespace frame
