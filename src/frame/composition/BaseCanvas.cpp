/*
 * Keeps a decoded base picture together with the resampled copies asked for so far. A new base
 * drops every copy, so a size handed out always comes from the current base.
 */
#include "frame/composition/BaseCanvas.h"

#include "platform/data/PictureCodec.h"
#include "platform/picture/Resample.h"

#include <algorithm>

namespace frame {

BaseCanvas::BaseCanvas(platform::Picture source) {
    Replace(std::move(source));
}

void BaseCanvas::Load(const QByteArray& stored) {
    if (!source_.IsNull() && stored == stored_) {
        return;
    }
    Replace(platform::DecodePicture(stored));
    // Must follow Replace, which clears the stored bytes.
    stored_ = stored;
}

void BaseCanvas::Replace(platform::Picture source) {
    source_ = std::move(source);
    stored_.clear();
    sized_.clear();
}

platform::ImagingError BaseCanvas::SizedTo(int width, int height, platform::Picture& canvas) {
    const auto held = std::find_if(sized_.begin(), sized_.end(), [&](const platform::Picture& p) {
        return p.Width() == width && p.Height() == height;
    });
    if (held != sized_.end()) {
        canvas = *held;
        return platform::kImagingOk;
    }
    // Each size is made from the base itself, not from another copy, so resampling losses do not
    // add up. A failure keeps nothing and leaves the canvas argument untouched.
    platform::Picture sized = source_;
    if (const platform::ImagingError error = platform::Size(sized, width, height, platform::kSizeResample)) {
        return error;
    }
    sized_.push_back(sized);
    canvas = std::move(sized);
    return platform::kImagingOk;
}

} // namespace frame
