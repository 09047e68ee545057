#pragma once

#include <array>
#include <cstdint>

namespace frame {

// State of the main window and the places the tool windows come back to.
struct WindowState {
    int16_t AppClosing = 0;               // 1 once the main window has begun to close
    std::array<bool, 3> ToolbarVisible{}; // option toolbar 1, option toolbar 2, file toolbar: shown
    int16_t EditWindowTop = 0;
    int16_t EditWindowLeft = 0;
    // The composition window's outer size in twips: it follows the canvas, and a history
    // step keeps and restores it.
    int16_t EditWindowWidth = 0;
    int16_t EditWindowHeight = 0;
    int16_t CascadeTop = 0;
    int16_t CascadeLeft = 0;
    // Last places of the tool windows in twips; 0 = the default place.
    int16_t CharWinLeft = 0;
    int16_t CharWinTop = 0;
    int16_t PosWinLeft = 0;
    int16_t PosWinTop = 0;
    int16_t SelWinLeft = 0;
    int16_t SelWinTop = 0;
    // The text-stamp slot being edited, whose box a layout measures from its text: the
    // text-stamp window's slot, 1 while there is no such window, 0 while it closes.
    int16_t EditedStamp = 1;
};

} // namespace frame
