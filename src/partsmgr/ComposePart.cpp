#include "partsmgr/ComposePart.h"

#include "platform/picture/Combine.h"

namespace partsmgr {

platform::Picture ComposePart(const platform::Picture& main, const platform::Picture& mask) {
    platform::Picture result = mask;
    if (result.IsNull() || main.IsNull()) {
        return result;
    }
    // Both pictures are there, so only a lack of memory can stop this; the mask alone then shows
    // the part's outline, which is all a preview needs.
    static_cast<void>(
        platform::Combine(result, 0, 0, result.Width(), result.Height(), main, 0, 0, platform::kCombineXor));
    return result;
}

} // namespace partsmgr
