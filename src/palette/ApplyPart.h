#pragma once

#include "frame/composition/PartPictures.h"
#include "frame/state/PortraitState.h"

namespace platform {
class Recordset;
}

namespace palette {

// A part chosen on the palette.
struct PartChoice {
    int category = 0;
    int recsPerPart = 0;
    int partNumber = 0;   // place of the part in its category, from 1
    int pictureCount = 0; // parts in the category
    int side = 0;         // Side, for eyes and eyebrows
    int colorMode = 0;    // colour variant of the pictures and of the colour categories
};

// Puts the chosen part into the portrait: its one-third record at the database place, its
// full-size record (a part already placed keeps its place), its pictures in the palette's
// colour, the left partner of an eye or eyebrow 17 / 53 pixels left of the database place
// with the same pictures, the background's drawing rule, and removes the part that cannot be
// worn with it (body and animal body, hat and animal head). Every row is read before anything
// is written, so a failing read changes nothing; the cursor is put back where it stood.
// False when there is no such part (nothing changed). Does not compose.
bool ApplyChosenPart(frame::PortraitState& portrait, frame::PartPictures& pictures, platform::Recordset& rows,
                     const PartChoice& choice);

} // namespace palette
