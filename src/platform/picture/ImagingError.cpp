#include "platform/picture/ImagingError.h"

#include <ostream>

namespace platform {

std::ostream& operator<<(std::ostream& out, ImagingError error) {
    return out << "imaging error " << error.code();
}

} // namespace platform
