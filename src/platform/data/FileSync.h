#pragma once

#include "platform/system/FileResult.h"

namespace platform {

// Forces a finished file onto the disk before it is renamed over another, so that a crash
// can never leave a renamed but empty file.
FileResult SyncFile(const QString& path);

} // namespace platform
