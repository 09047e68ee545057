#include "platform/picture/codecs/FileBytes.h"

#include "platform/picture/ImagingError.h"
#include "platform/picture/codecs/PictureLimits.h"
#include "platform/system/RegularFile.h"
#include "platform/system/TextFile.h"

#include <QFile>
#include <QFileInfo>

namespace platform {

ImagingError ReadFileBytes(const QString& path, QByteArray& bytes) {
    if (path.isEmpty()) {
        return kImagingBadFileName;
    }
    const QFileInfo info(path);
    if (!info.exists()) {
        return kImagingFileNotFound;
    }
    QFile file;
    if (!OpenRegularFile(file, path)) {
        return kImagingCannotOpen;
    }
    if (file.size() > kMaxImageFileBytes) {
        return kImagingOutOfMemory;
    }
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return kImagingReadError;
    }
    return kImagingOk;
}

ImagingError WriteFileBytes(const QString& path, const QByteArray& bytes, QString* reason) {
    if (path.isEmpty()) {
        return kImagingBadFileName;
    }
    return WriteFileAtomically(path, bytes, reason) ? kImagingOk : kImagingWriteError;
}

} // namespace platform
