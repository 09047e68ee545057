#pragma once

#include "platform/picture/ImagingError.h"
#include "platform/picture/Picture.h"

#include <QByteArray>
#include <vector>

namespace frame {

// The blank base every portrait starts from and its copies resampled to the canvas sizes. The
// base seldom changes and the canvas takes one of three sizes, so each size is resampled once
// and shared until the base changes; a composition draws on its own copy. The composer owns
// one.
class BaseCanvas {
public:
    BaseCanvas() = default;
    explicit BaseCanvas(platform::Picture source);

    // Takes the base as stored in the parts database; decodes it only when the bytes differ from
    // those last taken. Bytes that do not decode give a null base.
    void Load(const QByteArray& stored);

    // The base at width x height into `canvas`, or the imaging error of resampling it.
    platform::ImagingError SizedTo(int width, int height, platform::Picture& canvas);

private:
    void Replace(platform::Picture source);

    QByteArray stored_;
    platform::Picture source_;
    std::vector<platform::Picture> sized_; // the sizes met since the base last changed
};

} // namespace frame
