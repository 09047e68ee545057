#pragma once

#include "platform/system/FileResult.h"

#include <QFile>
#include <QString>

namespace platform {

// Opens `file` for reading from `path` only when the path names a regular file (or a link to
// one). A FIFO, a device or a folder is refused before anything is read from it, so that a
// reader can never block on a pipe nobody writes.
FileResult OpenRegularFile(QFile& file, const QString& path);

// For files that another library opens by name (the database engine): fails unless `path`
// names a regular file.
FileResult IsRegularFile(const QString& path);

// The reason given for a path that names something other than a regular file.
QString NotRegularFileReason();

} // namespace platform
