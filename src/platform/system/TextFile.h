#pragma once

#include "platform/system/FileResult.h"
#include "platform/system/Result.h"

#include <QString>
#include <QStringList>

namespace platform {

// Reads a whole Shift-JIS text file. Fails when the file cannot be opened or is not valid
// Shift-JIS, saying which.
Result<QString> ReadShiftJisText(const QString& path);

// Reads a Shift-JIS text file as lines (CR LF, LF or CR endings); fails as ReadShiftJisText.
Result<QStringList> ReadShiftJisLines(const QString& path);

// Writes the lines in Shift-JIS, each ended by CR LF, through a temporary file that
// replaces the target only once it is complete. Text that Shift-JIS cannot hold fails before
// anything is written, as it could not be read back.
FileResult WriteShiftJisLines(const QString& path, const QStringList& lines);

// The bytes WriteShiftJisLines writes, or why there are none (the characters Shift-JIS cannot
// hold).
Result<QByteArray> EncodeShiftJisLines(const QStringList& lines);

// Replaces a file's whole content atomically: a temporary file in the same folder, written,
// synced, then renamed over the target and the folder synced (see AtomicFile). A link to a
// regular file replaces the file it leads to and stays a link; a link to anything else is
// refused. On failure no temporary file is left, and the old file stays as it was unless only
// the final folder sync failed. Every write of the programs that replaces a whole file goes
// through here.
FileResult WriteFileAtomically(const QString& path, const QByteArray& bytes);

} // namespace platform
