#pragma once

#include "common/PartRow.h"
#include "frame/composition/PartPictures.h"
#include "frame/state/PortraitState.h"

#include <optional>

namespace platform {
class Recordset;
}

namespace frame {

// A part chosen on the palette.
struct PartChoice {
    int category = 0;
    int recsPerPart = 0;
    int partNumber = 0;   // place of the part in its category, from 1
    int pictureCount = 0; // parts in the category
    int side = 0;         // Side, for eyes and eyebrows
    int colorMode = 0;    // colour variant of the pictures and of the colour categories
};

// A part chosen on the palette with its rows as read.
struct ChosenPart {
    PartChoice choice;
    common::PartRow third; // one-third row
    common::PartRow full;  // full-size row
};

// Reads the chosen part's one-third and full-size rows and puts the cursor back where it
// stood; none when there is no such part. A failing read is thrown as platform::DataError.
std::optional<ChosenPart> ReadChosenPart(platform::Recordset& rows, const PartChoice& choice);

// Puts the chosen part into the portrait: its one-third record at the database place, its
// full-size record (a part already placed keeps its place), its pictures in the palette's
// colour, the left partner of an eye or eyebrow 17 / 53 pixels left of the database place
// with the same pictures, the background's drawing rule, and removes the part that cannot be
// worn with it (body and animal body, hat and animal head). Does not compose.
void ApplyChosenPart(PortraitState& portrait, PartPictures& pictures, const ChosenPart& part);

} // namespace frame
