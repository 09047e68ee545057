#pragma once

#include "frame/state/PartRecord.h"

namespace frame {

// Brings a record read from a document into the ranges the program itself produces, so a
// crafted or damaged file cannot reach the drawing with values it was never meant to see
// (a zero size to divide by, a huge size to allocate, a layer place outside the table).
void ClampRecordFromFile(int c, PartRecord& record);

} // namespace frame
