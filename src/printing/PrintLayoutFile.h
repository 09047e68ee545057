#pragma once

#include "printing/PrintLayout.h"

#include <QStringList>
#include <optional>

namespace printing {

// One file line of a layout: its nine fields, each in double quotes, joined by commas.
QString LayoutLine(const PrintLayout& layout);
// The layout of one file line; nothing when the line does not hold nine fields.
std::optional<PrintLayout> ParseLayoutLine(const QString& line);

// Reads the whole layouts file into the table: slot n takes the n-th readable line and the count
// says how many were read. Lines that do not hold a layout and lines past the 50th are left out;
// the returned texts (for the user) say what was left out or why the file could not be read
// (empty: all read).
QStringList ReadLayoutFile(const QString& path, PrintLayoutTable& table);

// Rewrites the whole file from the table's named slots, in slot order; false (and why) when the
// file could not be written, in which case the old file stays as it was.
bool WriteLayoutFile(const QString& path, const PrintLayoutTable& table, QString* error = nullptr);

} // namespace printing
