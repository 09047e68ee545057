#include "imaging/ImagingState.h"

namespace imaging {

ImagingState& Imaging() {
    static ImagingState state;
    return state;
}

} // namespace imaging
