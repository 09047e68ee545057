#pragma once

#include <QFile>
#include <QString>

namespace platform {

// Opens `file` for reading from `path` only when the path names a regular file (or a link to
// one). A FIFO, a device or a folder is refused before anything is read from it, so that a
// reader can never block on a pipe nobody writes. False with the reason in `error`.
bool OpenRegularFile(QFile& file, const QString& path, QString* error = nullptr);

// For files that another library opens by name (the database engine): true when `path`
// names a regular file; otherwise false with the reason in `error`.
bool IsRegularFile(const QString& path, QString* error = nullptr);

// The reason given for a path that names something other than a regular file.
QString NotRegularFileReason();

} // namespace platform
