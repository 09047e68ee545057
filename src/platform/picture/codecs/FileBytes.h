#pragma once

#include "platform/picture/ImagingError.h"

#include <QByteArray>
#include <QString>

namespace platform {

// Writes the file through a temporary file in the same folder that replaces the target only once
// it is complete, so a failed write never leaves a half-written file. Returns 0 or an error code,
// with the reason in `reason` (if given).
ImagingError WriteFileBytes(const QString& path, const QByteArray& bytes, QString* reason = nullptr);

} // namespace platform
