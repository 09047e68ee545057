#pragma once

#include <QString>

namespace frame {

// User-facing texts of failed document reads and writes; `reason` is the system's own
// description and may be empty.
QString CannotReadText(const QString& path, const QString& reason);
QString CannotWriteText(const QString& path, const QString& reason);
QString NotAPortraitText(const QString& path);

} // namespace frame
