/*
 * Moves the user image through the drawing order, a table of categories whose places count from 1.
 * Its place is also kept in the Extra field of its record, where 0 stands for the default place.
 * MoveUserLayer changes both, while the other order functions change only the table.
 */
#include "frame/state/LayerOrder.h"

#include "common/Category.h"
#include <algorithm>

namespace frame {

namespace {

// The search skips the unused entry 0, so a result of 0 can mean "not found".
int UserImagePlace(const LayerTable& order) {
    const auto found = std::find(order.begin() + 1, order.end(), common::kUserImageCategory);
    return found == order.end() ? 0 : static_cast<int>(found - order.begin());
}

constexpr int kDefaultUserPlace = 2;

// Writes the default into the record before handing out the reference, so that counting starts
// from 2 rather than 0.
int16_t& UserPlace(PortraitState& state) {
    int16_t& place = state.Parts_Big[common::kUserImageCategory].Extra;
    if (place == 0) {
        place = kDefaultUserPlace;
    }
    return place;
}

int UserPlaceOf(const PortraitState& state) {
    const int place = state.Parts_Big[common::kUserImageCategory].Extra;
    return place == 0 ? kDefaultUserPlace : place;
}

} // namespace

void ResetLayerOrder(PortraitState& state) {
    for (int place = 1; place <= kCategoryCount; ++place) {
        state.Layer_Order[place] = static_cast<int16_t>(place);
    }
}

void UserLayerDown(PortraitState& state) {
    const int place = UserImagePlace(state.Layer_Order);
    if (place > 1) {
        std::swap(state.Layer_Order[place - 1], state.Layer_Order[place]);
    }
}

void UserLayerUp(PortraitState& state) {
    const int place = UserImagePlace(state.Layer_Order);
    if (place >= 1 && place < kCategoryCount) {
        std::swap(state.Layer_Order[place], state.Layer_Order[place + 1]);
    }
}

// Shifts the layers in between by one and keeps their relative order. From 5 to 2, the layers at
// 2..4 move to 3..5; from 2 to 5, those at 3..5 move to 2..4.
void SetUserLayer(PortraitState& state, int place) {
    const int current = UserImagePlace(state.Layer_Order);
    if (place < 1 || place > kCategoryCount || current == 0 || current == place) {
        return;
    }
    auto& order = state.Layer_Order;
    if (current > place) {
        std::rotate(order.begin() + place, order.begin() + current, order.begin() + current + 1);
    } else {
        std::rotate(order.begin() + current, order.begin() + current + 1, order.begin() + place + 1);
    }
}

void MoveUserLayer(PortraitState& state, bool up) {
    int16_t& place = UserPlace(state);
    if (up) {
        UserLayerUp(state);
        ++place;
    } else {
        UserLayerDown(state);
        --place;
    }
}

// Judges by the record's place, not the table, and reads 0 as 2 without writing it.
bool UserLayerCanGoDown(const PortraitState& state) {
    return UserPlaceOf(state) > 1;
}

bool UserLayerCanGoUp(const PortraitState& state) {
    return UserPlaceOf(state) < kCategoryCount;
}

} // namespace frame
