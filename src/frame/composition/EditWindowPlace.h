#pragma once

#include <cstdint>

namespace frame {

// The main window's top-left and toolbar heights, in twips.
struct MainWindowGeometry {
    int top = 0;
    int left = 0;
    int toolbar1Height = 0; // part categories
    int toolbar2Height = 0; // file toolbar
    bool toolbar2Visible = false;
};

// Where the composition window sits, in twips: under the main window's title, menu and
// toolbars, just inside its left edge.
struct EditWindowPlace {
    int16_t top = 0;
    int16_t left = 0;
};

EditWindowPlace EditWindowPlaceFor(const MainWindowGeometry& main);

} // namespace frame
