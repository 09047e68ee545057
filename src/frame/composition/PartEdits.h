#pragma once

#include "common/PartRow.h"
#include "frame/state/FigurePositionSwitch.h"
#include "frame/state/PortraitState.h"

namespace frame {

// Pixels between the parts of an eye or eyebrow pair for a spacing step -2..2:
// -8, -4, 0, 3, 6.
int PairSpacing(int step);

// The option part's preview box from its one-third row; the palette's overlays draw it there.
void TakeOptionPreview(PortraitState& state, const common::PartRow& third);

// The part of category c back to its standard place and size.
void ResetPartGeometry(PortraitState& state, int c);

// Place and angle of an eyebrow or eye (9..12) from the face-adjustment state; other
// categories are left alone.
void ApplyPairSpacing(PortraitState& state, int c);

// Removes the part of category c with what goes with it (face geometry, pair spacing,
// the user image's place, the figure position once the wide canvas is gone). Does not compose.
void ClearPart(PortraitState& state, int c, FigurePositionSwitch& figure);

} // namespace frame
