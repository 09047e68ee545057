#pragma once

#include "frame/state/FigurePositionSwitch.h"
#include "frame/state/PortraitState.h"

#include <QString>
#include <vector>

namespace compose {

// An item of the empty-spot popup's "削除" submenu: it deletes its categories in order, or,
// with a submenu of its own, only opens that.
struct DeleteItem {
    QString name; // the item array's name with the item's index: "menuP2PartsKao4"
    QString caption;
    std::vector<int> categories;
    std::vector<DeleteItem> submenu;
};

// The items under the empty-spot popup's "削除" (menuP2Delete), in menu order.
const std::vector<DeleteItem>& EmptySpotDeleteItems();

// An item is offered when it has something to delete: a one-part item when its part is
// present, an item for several parts when at least two of them are, a submenu when any part
// below it is.
bool IsDeleteItemEnabled(const DeleteItem& item, const frame::PartTable& parts);

// Removes the parts of the categories, in order, and forgets them as drawn. Does not compose.
void DeleteParts(frame::PortraitState& state, const std::vector<int>& categories,
                 frame::FigurePositionSwitch& figure);

// Part c back to its place in its database picture; its size change and angle stay.
void RestoreStandardPosition(frame::PortraitState& state, int c);

// Part c back to its database size; its place and angle stay.
void RestoreStandardSize(frame::PortraitState& state, int c);

} // namespace compose
