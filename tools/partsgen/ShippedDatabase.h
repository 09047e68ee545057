#pragma once

#include "PartRows.h"

#include "common/PeopleRow.h"

#include <QString>
#include <vector>

namespace partsgen {

// The table row as the data layer stores it: pictures as stored bytes, the box as X, Y,
// Width, Height.
common::PeopleRow ToPeopleRow(const PartRow& row);

// Writes a parts database holding `rows` at `path` in one transaction; "" or the error.
QString WritePartsDatabase(const QString& path, const std::vector<PartRow>& rows);

} // namespace partsgen
