/*
 * Tests the delete menu for an empty spot of the canvas and the commands that act on parts. The
 * menu is a tree of items, each with a name, a caption, and categories to delete or a submenu; the
 * helpers find an item by name and ask whether it is enabled for a given set of parts. The fixture
 * then fills a whole portrait, so the commands can be checked both for what they change and for
 * what they must leave alone.
 */
#include "compose/CanvasPopupItems.h"
#include "CanvasFixture.h"
#include "common/Category.h"
#include "frame/composition/CanvasEdits.h"
#include "frame/state/LayerOrder.h"

#include <gtest/gtest.h>
#include <initializer_list>

using namespace compose;
using frame::DeleteParts;
using frame::RestoreStandardPosition;
using frame::RestoreStandardSize;

namespace {

// Searches depth first: an item is compared before its submenu, and the first match wins. The
// result points into the given list, so it is good only as long as that list lives.
const DeleteItem* Find(const std::vector<DeleteItem>& items, const QString& name) {
    for (const DeleteItem& item : items) {
        if (item.name == name) {
            return &item;
        }
        if (const DeleteItem* below = Find(item.submenu, name)) {
            return below;
        }
    }
    return nullptr;
}

const DeleteItem& Item(const char* name) {
    const DeleteItem* item = Find(EmptySpotDeleteItems(), QString::fromLatin1(name));
    // A fatal assertion cannot be used in a function that returns a value. An unknown name is
    // therefore recorded as a failure, and an empty item is returned so that the test can run on.
    // It is static because the caller gets a reference.
    EXPECT_NE(item, nullptr) << name;
    static const DeleteItem none;
    return item ? *item : none;
}

frame::PartTable With(std::initializer_list<int> categories) {
    // The braces zero the table, so each category not listed has file number 0 and counts as
    // missing.
    frame::PartTable parts{};
    for (const int c : categories) {
        parts[c].FileNo = 1;
    }
    return parts;
}

bool Enabled(const char* name, const frame::PartTable& parts) {
    return IsDeleteItemEnabled(Item(name), parts);
}

} // namespace

TEST(EmptySpotItems, CarryTheirCaptionsAndDeleteTheirCategoriesInOrder) {
    struct {
        const char* name;
        QString caption;
        std::vector<int> categories;
    } const cases[] = {
        {"menuP2Parts1", QStringLiteral("背景"), {1}},
        {"menuP2PartsKami1", QStringLiteral("全部"), {3, 19}},
        {"menuP2PartsKao1", QStringLiteral("全部"), {7, 6, 8, 13, 14, 15, 16, 9, 10, 11, 12}},
        {"menuP2PartsMayu3", QStringLiteral("左まゆげ"), {10}},
        {"menuP2PartsMe1", QStringLiteral("両方"), {11, 12}},
        {"menuP2PartsKao10", QStringLiteral("ひげ"), {16}},
        {"menuP2Parts6", QStringLiteral("ﾕｰｻﾞ"), {2}},
        {"menuP2Parts11", QStringLiteral("ふきだし"), {22}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Item(c.name).caption, c.caption) << c.name;
        // Comparing the vectors checks the order as well: the whole face starts with 7 and then 6,
        // not with the lowest number.
        EXPECT_EQ(Item(c.name).categories, c.categories) << c.name;
    }
    EXPECT_EQ(Item("menuP2PartsKao5").caption, QStringLiteral("目"));
    EXPECT_EQ(Item("menuP2PartsKao5").submenu.size(), 3u);
    EXPECT_EQ(EmptySpotDeleteItems().size(), 11u);
}

TEST(EmptySpotItems, AreEnabledForWhatThePortraitHolds) {
    // With one eye alone, its own entry and the menus above it are enabled. The entry for both
    // eyes and the one for the whole face stay disabled, since each needs at least two of its
    // parts.
    const frame::PartTable rightEyeOnly = With({11});
    EXPECT_TRUE(Enabled("menuP2PartsKao5", rightEyeOnly));  // 目
    EXPECT_TRUE(Enabled("menuP2PartsMe2", rightEyeOnly));   // 右目
    EXPECT_FALSE(Enabled("menuP2PartsMe3", rightEyeOnly));  // 左目
    EXPECT_FALSE(Enabled("menuP2PartsMe1", rightEyeOnly));  // 両方
    EXPECT_TRUE(Enabled("menuP2Parts3", rightEyeOnly));     // 顔
    EXPECT_FALSE(Enabled("menuP2PartsKao1", rightEyeOnly)); // 顔 > 全部
    EXPECT_FALSE(Enabled("menuP2Parts2", rightEyeOnly));    // 髪
    EXPECT_FALSE(Enabled("menuP2PartsKao4", rightEyeOnly)); // まゆげ
    EXPECT_FALSE(Enabled("menuP2Parts1", rightEyeOnly));

    const frame::PartTable wholeFace = With({6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    EXPECT_TRUE(Enabled("menuP2Parts3", wholeFace));
    EXPECT_TRUE(Enabled("menuP2PartsKao1", wholeFace));
    EXPECT_TRUE(Enabled("menuP2PartsMayu1", wholeFace));

    // Categories 13 and 15 are enough here, so the entry does not wait for a complete face.
    EXPECT_TRUE(Enabled("menuP2PartsKao1", With({13, 15}))); // two face parts suffice

    EXPECT_TRUE(Enabled("menuP2Parts2", With({19})));
    // The hair entry for everything covers 3 and 19. With 19 alone only the menu above it is
    // enabled.
    EXPECT_FALSE(Enabled("menuP2PartsKami1", With({19})));
    EXPECT_FALSE(Enabled("menuP2PartsKami2", With({19})));
    EXPECT_TRUE(Enabled("menuP2PartsKami1", With({3, 19})));
    EXPECT_TRUE(Enabled("menuP2PartsMayu1", With({9, 10})));
    EXPECT_TRUE(Enabled("menuP2PartsKao4", With({10})));
}

class PartCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame::ResetLayerOrder(state);
        for (int c = 1; c <= common::kCategoryCount; ++c) {
            // Filled by position, so the values depend on the order of PartRecord's fields. Each
            // part gets the standard place (10, 20), which the tests below expect back.
            state.Parts_Big[c] = frame::PartRecord{1, 10, 20, 10, 20, 30, 30, 0, 0, 0, 0, 0, 0};
            state.Cur_FileNo[c] = 1;
        }
        state.CanvasWidth = 575;
        state.CanvasHeight = 395;
    }
    // The test framework makes a new fixture for each test, so deletions do not carry over to the
    // next one.
    frame::PortraitState state;
    NarrowCanvasFigure figure;
};

TEST_F(PartCommandsTest, DeletingTheWholeFaceLeavesHairAndBody) {
    DeleteParts(state, Item("menuP2PartsKao1").categories, figure);
    for (int c = 1; c <= common::kCategoryCount; ++c) {
        // The menu item lists its categories in another order, but together they are this unbroken
        // range, so its two ends are enough to tell the face apart.
        const bool face = c >= common::kEarsCategory && c <= common::kBeardCategory;
        EXPECT_EQ(state.Parts_Big[c].FileNo, face ? 0 : 1) << c;
        EXPECT_EQ(state.Cur_FileNo[c], face ? 0 : 1) << c;
    }
}

TEST_F(PartCommandsTest, DeletingAPartResetsItsGeometry) {
    // A reference into the state, so the checks after the command see what it wrote.
    frame::PartRecord& mouth = state.Parts_Big[common::kMouthCategory];
    mouth.X = 50;
    mouth.DeltaW = 12;
    DeleteParts(state, {13}, figure);
    EXPECT_EQ(mouth.FileNo, 0);
    EXPECT_EQ(mouth.X, mouth.StdX);
    EXPECT_EQ(mouth.DeltaW, 0);
}

TEST_F(PartCommandsTest, StandardPositionKeepsTheResizeAndAngle) {
    // Each field gets a value that differs from its start, so a command that resets too much is
    // noticed.
    frame::PartRecord& eye = state.Parts_Big[common::kRightEyeCategory];
    eye.X = 200;
    eye.Y = 101;
    eye.DeltaW = 15;
    eye.DeltaH = -5;
    eye.Angle = -3000;
    eye.Extra = 6;
    RestoreStandardPosition(state, 11);
    EXPECT_EQ(eye.X, 10);
    EXPECT_EQ(eye.Y, 20);
    EXPECT_EQ(eye.DeltaW, 15);
    EXPECT_EQ(eye.DeltaH, -5);
    EXPECT_EQ(eye.Angle, -3000);
    EXPECT_EQ(eye.Extra, 6);
    // The small record follows the restored place at a third: 10 / 3 rounds to 3 and 20 / 3 to 7.
    EXPECT_EQ(state.Parts_Small[common::kRightEyeCategory].X, 3);
    EXPECT_EQ(state.Parts_Small[common::kRightEyeCategory].Y, 7);
}

// The counterpart of the test above: here only the size change goes back to 0, while the moved
// place and the angle have to survive.
TEST_F(PartCommandsTest, StandardSizeKeepsThePlace) {
    frame::PartRecord& mouth = state.Parts_Big[common::kMouthCategory];
    mouth.X = 150;
    mouth.Y = 160;
    mouth.DeltaW = 40;
    mouth.DeltaH = 20;
    mouth.Angle = 500;
    RestoreStandardSize(state, 13);
    EXPECT_EQ(mouth.DeltaW, 0);
    EXPECT_EQ(mouth.DeltaH, 0);
    EXPECT_EQ(mouth.X, 150);
    EXPECT_EQ(mouth.Y, 160);
    EXPECT_EQ(mouth.Angle, 500);
}
