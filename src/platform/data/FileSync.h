#pragma once

#include <QString>

namespace platform {

// Forces a finished file onto the disk before it is renamed over another, so that a crash
// can never leave a renamed but empty file. Returns "" or the reason it failed.
QString SyncFile(const QString& path);

} // namespace platform
