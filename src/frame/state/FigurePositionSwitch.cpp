/*
 * Stores whether the display position applies; the flag changes before each signal, so directly
 * connected listeners read the new value.
 */
#include "frame/state/FigurePositionSwitch.h"

namespace frame {

void FigurePositionSwitch::Apply(int mode) {
    applies_ = true;
    emit applied(mode);
}

void FigurePositionSwitch::Withdraw() {
    applies_ = false;
    emit withdrawn();
}

void FigurePositionSwitch::Drop() {
    applies_ = false;
    emit dropped();
}

} // namespace frame
