/*
 * Checks where category 2, the user image, stands in Layer_Order when it is set to a place or
 * moved by single steps. The other categories must keep their ascending order around it.
 */
#include "frame/state/LayerOrder.h"

#include <gtest/gtest.h>
#include <vector>

using namespace frame;

namespace {

// Places count from 1, so the element at index 0 is left out of the comparison.
std::vector<int> Order(const PortraitState& state) {
    return std::vector<int>(state.Layer_Order.begin() + 1, state.Layer_Order.end());
}

// Builds the expected order by listing all categories but 2 and inserting 2 at the place. Place 5
// gives 1, 3, 4, 5, 2, 6 and so on.
std::vector<int> IdentityWithUserAt(int place) {
    std::vector<int> order;
    for (int c = 1; c <= kCategoryCount; ++c) {
        if (c != 2) {
            order.push_back(c);
        }
    }
    order.insert(order.begin() + (place - 1), 2);
    return order;
}

// The user image's place goes with it into its record, where no stored place counts as 2.
TEST(LayerOrderTest, UserLayerMovesWithinItsPlaces) {
    PortraitState state;
    ResetLayerOrder(state);
    EXPECT_TRUE(UserLayerCanGoDown(state));
    MoveUserLayer(state, false);
    EXPECT_EQ(state.Parts_Big[2].Extra, 1);
    EXPECT_EQ(state.Layer_Order[1], 2);
    EXPECT_FALSE(UserLayerCanGoDown(state));
    MoveUserLayer(state, true);
    EXPECT_EQ(state.Parts_Big[2].Extra, 2);
    EXPECT_EQ(Order(state), IdentityWithUserAt(2));
    // Only the record changes here, while Layer_Order still has the image at place 2, so the
    // refusal shows that the check reads Extra.
    state.Parts_Big[2].Extra = 22;
    EXPECT_FALSE(UserLayerCanGoUp(state));
}

} // namespace

TEST(LayerOrderTest, SetUserLayerMovesOnlyTheUserImage) {
    PortraitState state;
    ResetLayerOrder(state);
    SetUserLayer(state, 5);
    EXPECT_EQ(Order(state), IdentityWithUserAt(5));
    SetUserLayer(state, 1);
    EXPECT_EQ(Order(state), IdentityWithUserAt(1));
    // Place 0 lies below the first place and leaves the image at 1.
    SetUserLayer(state, 0);
    EXPECT_EQ(Order(state), IdentityWithUserAt(1));
    SetUserLayer(state, 22);
    EXPECT_EQ(Order(state), IdentityWithUserAt(22));
    SetUserLayer(state, 2);
    EXPECT_EQ(Order(state), IdentityWithUserAt(2));
}

TEST(LayerOrderTest, StepsStopAtBothEnds) {
    PortraitState state;
    ResetLayerOrder(state);
    UserLayerDown(state);
    EXPECT_EQ(Order(state), IdentityWithUserAt(1));
    UserLayerDown(state);
    EXPECT_EQ(Order(state), IdentityWithUserAt(1));

    // Starts one below the top, so the first step reaches 22 and the second has nowhere to go.
    SetUserLayer(state, 21);
    UserLayerUp(state);
    EXPECT_EQ(Order(state), IdentityWithUserAt(22));
    UserLayerUp(state);
    EXPECT_EQ(Order(state), IdentityWithUserAt(22));
    UserLayerDown(state);
    EXPECT_EQ(Order(state), IdentityWithUserAt(21));
}
