#pragma once

namespace frame {

// The screen's pointer around long work: the hourglass, and back to the default. They do
// not nest: one ShowNormalCursor ends any number of ShowBusyCursor calls.
void ShowBusyCursor();
void ShowNormalCursor();

} // namespace frame
