#include "frame/state/LayerOrder.h"

#include "common/Category.h"
#include <algorithm>

namespace frame {

namespace {

int UserImagePlace(const LayerTable& order) {
    const auto found = std::find(order.begin() + 1, order.end(), common::kUserImageCategory);
    return found == order.end() ? 0 : static_cast<int>(found - order.begin());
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

} // namespace frame
