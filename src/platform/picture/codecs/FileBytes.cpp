#include "platform/picture/codecs/FileBytes.h"

#include "platform/picture/ImagingError.h"
#include "platform/picture/codecs/PictureLimits.h"
#include "platform/system/RegularFile.h"
#include "platform/system/TextFile.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>

namespace platform {

ImagingError ReadFileBytes(const QString& path, QByteArray& bytes) {
    if (path.isEmpty()) {
        return kImagingBadFileName;
    }
    // "Not found" only for a file that is not there: one in a folder that may not be searched
    // is there for all the reader knows, and cannot be opened.
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        return errno == ENOENT || errno == ENOTDIR ? kImagingFileNotFound : kImagingCannotOpen;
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
