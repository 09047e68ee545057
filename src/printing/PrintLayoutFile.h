#pragma once

#include "platform/system/FileResult.h"
#include "printing/PrintLayout.h"

#include <QStringList>

namespace printing {

// One file line of a layout: its nine fields, each in double quotes, joined by commas.
QString LayoutLine(const PrintLayout& layout);

// Reads the text of a layouts file into the table, nine fields to a layout whatever the line
// breaks (see FieldReader); slot n takes the n-th layout and the count says how many were read.
// Blank lines between layouts are passed over; reading stops after 50 layouts. The returned
// texts (for the user) say what could not be read (empty: all read, else the table says that
// the text was not read whole).
QStringList ReadLayoutText(const QString& text, PrintLayoutTable& table);

// Reads the whole layouts file as ReadLayoutText; a file that cannot be read is reported too,
// and counts as not read whole unless it is missing.
QStringList ReadLayoutFile(const QString& path, PrintLayoutTable& table);

// Rewrites the whole file from the table's named slots, in slot order; fails when the file could
// not be written or the table was not read from the whole file, in which case the old file stays
// as it was.
platform::FileResult WriteLayoutFile(const QString& path, const PrintLayoutTable& table);

} // namespace printing
