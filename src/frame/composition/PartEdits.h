#pragma once

#include "common/PartRow.h"
#include "frame/state/FigurePositionSwitch.h"
#include "frame/state/PortraitState.h"

namespace frame {

// Pixels between the parts of an eye or eyebrow pair for a spacing step -2..2:
// -8, -4, 0, 3, 6.
int PairSpacing(int step);

// Which place a part's record takes from the part's database row.
enum class RowPlace {
    Standard,     // the standard place, and the current place there too
    StandardOnly, // the standard place; the current place stays where the part was put
};

// The record takes its part's geometry from the part's database row: the standard place (the
// row's, `leftShift` pixels further left for the left part of a pair), the size and, as `place`
// says, the current place.
void TakeRowGeometry(PartRecord& record, const common::PartRow& row, RowPlace place = RowPlace::Standard,
                     int leftShift = 0);

// The option part's preview box from its one-third row; the palette's overlays draw it there.
void TakeOptionPreview(PortraitState& state, const common::PartRow& third);

// The part of category c back to its standard place and size.
void ResetPartGeometry(PortraitState& state, int c);

// Place and angle of an eyebrow or eye (9..12) from the face-adjustment state; other
// categories are left alone.
void ApplyPairSpacing(PortraitState& state, int c);

// Sides of an eye or eyebrow pair that a choice or an erasure takes.
enum PairSide { kLeftOnly = 0, kRightOnly = 1, kBothSides = 2 };

// The right part of a pair with its left partner (the category of that); 0 for any other category.
int LeftPartner(int category);

// Removes the part of category c with what goes with it (face geometry, pair spacing,
// the user image's place, the figure position once the wide canvas is gone). Does not compose.
void ClearPart(PortraitState& state, int c, FigurePositionSwitch& figure);

// The erase button of the parts palette: removes the category's part (for eyes and eyebrows the
// side `side` or both) and notes the categories as drawn without it. Does not compose.
void ErasePart(PortraitState& state, int category, int side, FigurePositionSwitch& figure);

} // namespace frame
