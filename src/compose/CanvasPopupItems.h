#pragma once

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

} // namespace compose
