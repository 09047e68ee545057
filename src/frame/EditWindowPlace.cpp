/*
 * Works out the composition window's place from the main window's position and toolbar heights,
 * and records it before moving the window. The pixel insets are converted to twips before they are
 * added to the main window's figures.
 */
#include "frame/EditWindowPlace.h"

#include "frame/CompositionUi.h"
#include "platform/system/Rounding.h"
#include "platform/system/Twips.h"

namespace frame {

namespace {
constexpr int kTitleAndMenuPixels = 41;
constexpr int kLeftInsetPixels = 3;
} // namespace

EditWindowPlace EditWindowPlaceFor(const MainWindowGeometry& main) {
    int top = platform::PixelsToTwips(kTitleAndMenuPixels) + main.top + main.toolbar1Height;
    // A hidden second toolbar takes up no room.
    if (main.toolbar2Visible) {
        top += main.toolbar2Height;
    }
    const int left = platform::PixelsToTwips(kLeftInsetPixels) + main.left;
    return {platform::ToInt16(top), platform::ToInt16(left)};
}

void PlaceEditWindow(WindowState& windows, CompositionUi& ui) {
    const EditWindowPlace place = EditWindowPlaceFor(ui.MainWindowPlace());
    windows.EditWindowTop = place.top;
    windows.EditWindowLeft = place.left;
    // The cascade position restarts from the same place.
    windows.CascadeTop = place.top;
    windows.CascadeLeft = place.left;
    ui.MoveEditWindow(place);
}

} // namespace frame
