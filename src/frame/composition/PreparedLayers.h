#pragma once

#include "platform/picture/ImagingError.h"
#include "platform/picture/Picture.h"

#include <QtGlobal>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace frame {

// Part layers as turned or resized for the canvas, kept from one composition to the next: a redraw
// that leaves a part's picture and geometry as they were lays the very same layer again without
// turning or resizing it anew. Each part and layer keeps its latest only. The composer owns
// one.
class PreparedLayers {
public:
    // All a prepared layer depends on besides the part's category and which layer it is.
    struct Key {
        qint64 source = 0;  // the picture's contents (QImage::cacheKey)
        qint64 partner = 0; // the other layer's picture, for layers made together
        int16_t stdX = 0, stdY = 0, width = 0, height = 0, deltaW = 0, deltaH = 0;
        int32_t angle = 0;
        bool resized = false;
        bool operator==(const Key&) const = default;
    };
    using Make = std::function<platform::ImagingError(platform::Picture&)>;

    // The layer of category c for `key` into `layer`: the one kept, or the one `make` prepares,
    // which is then kept in its place. Returns the imaging error of `make`; nothing is kept then.
    platform::ImagingError Get(int c, bool mask, const Key& key, const Make& make, platform::Picture& layer);

    // Both layers of category c for `key`, made together by `make`, kept together.
    using MakeBoth = std::function<platform::ImagingError(platform::Picture& mask, platform::Picture& main)>;
    platform::ImagingError GetBoth(int c, const Key& key, const MakeBoth& make, platform::Picture& mask,
                                   platform::Picture& main);

private:
    struct Held {
        Key key;
        platform::Picture layer;
    };
    std::map<std::pair<int, bool>, Held> held_;
};

} // namespace frame
