#pragma once

namespace imaging {

// A place in twips.
struct TwipsPlace {
    int left = 0;
    int top = 0;
};

// Where the outer frame of the newest image window goes: image windows cascade from the
// composition window's place (`origin`), 200 twips right and 400 down a step. The composition
// window keeps the first place, open or not (a portrait exported as an image opens beside it,
// and a portrait opened later comes back to it), so the n-th open image window takes step n.
TwipsPlace ImageWindowPlace(TwipsPlace origin, int openImageWindows);

} // namespace imaging
