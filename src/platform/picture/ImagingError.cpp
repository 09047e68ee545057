/*
 * Prints imaging results to streams as text; success has code 0 and so reads "imaging error 0",
 * not an empty string.
 */
#include "platform/picture/ImagingError.h"

#include <ostream>

namespace platform {

std::ostream& operator<<(std::ostream& out, ImagingError error) {
    return out << "imaging error " << error.code();
}

std::ostream& operator<<(std::ostream& out, const SaveOutcome& outcome) {
    out << outcome.code;
    if (!outcome.reason.isEmpty()) {
        out << " (" << outcome.reason.toStdString() << ")";
    }
    return out;
}

} // namespace platform
