/*
 * Offsets a new image window from the origin by one fixed step per open image window.
 */
#include "imaging/CascadePlace.h"

namespace imaging {

namespace {

constexpr int kStepLeft = 200, kStepTop = 400; // twips

} // namespace

TwipsPlace ImageWindowPlace(TwipsPlace origin, int openImageWindows) {
    // From origin (1000, 500), three open windows give (1600, 1700).
    return {origin.left + openImageWindows * kStepLeft, origin.top + openImageWindows * kStepTop};
}

} // namespace imaging
