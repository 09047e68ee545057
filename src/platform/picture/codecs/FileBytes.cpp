/*
 * Turns the outcome of a save into an imaging error; an empty path is refused first, leaving
 * `reason` untouched.
 */
#include "platform/picture/codecs/FileBytes.h"

#include "platform/picture/ImagingError.h"
#include "platform/system/TextFile.h"

namespace platform {

ImagingError WriteFileBytes(const QString& path, const QByteArray& bytes, QString* reason) {
    if (path.isEmpty()) {
        return kImagingBadFileName;
    }
    return WriteFileAtomically(path, bytes, reason) ? kImagingOk : kImagingWriteError;
}

} // namespace platform
