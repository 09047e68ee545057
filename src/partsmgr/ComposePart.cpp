#include "partsmgr/ComposePart.h"

#include "platform/picture/Combine.h"

namespace partsmgr {

platform::Picture ComposePart(const platform::Picture& main, const platform::Picture& mask) {
    platform::Picture result = mask;
    if (result.IsNull() || main.IsNull()) {
        return result;
    }
    platform::Combine(result, 0, 0, result.Width(), result.Height(), main, 0, 0, platform::kCombineXor);
    return result;
}

} // namespace partsmgr
