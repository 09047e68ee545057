#pragma once

#include "common/Category.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace frame {

// The state of one category's part. The field order and widths are those of one record
// of the portrait document, which is written and read field by field (PartRecordCodec).
struct PartRecord {
    int16_t FileNo = 0; // part number in the category; 0 = no part
    int16_t X = 0;      // current top-left on the canvas, without the figure offset
    int16_t Y = 0;
    int16_t StdX = 0; // standard place, also the top-left of the part's box inside its pictures
    int16_t StdY = 0;
    int16_t Width = 0; // size of the box in the parts database
    int16_t Height = 0;
    int16_t DeltaW = 0; // size change
    int16_t DeltaH = 0;
    int16_t Extra = 0; // per category: figure mode, layer place, colour variant or pair spacing
    int32_t Angle = 0; // hundredths of a degree
    int16_t StepX = 0; // figure position steps, records 1 and 22 only
    int16_t StepY = 0;

    bool operator==(const PartRecord&) const = default;
};

static_assert(sizeof(PartRecord) == 28);
static_assert(offsetof(PartRecord, Extra) == 18);
static_assert(offsetof(PartRecord, Angle) == 20);
static_assert(offsetof(PartRecord, StepY) == 26);

using common::kCategoryCount;

// Indexed by category 1..22; element 0 is never used.
using PartTable = std::array<PartRecord, kCategoryCount + 1>;

} // namespace frame
