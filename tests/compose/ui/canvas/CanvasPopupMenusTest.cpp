/*
 * Checks the two context menus of the canvas: the fixed commands for a picked part, and the
 * empty-spot menu, whose items are enabled according to the categories that hold a part. A
 * triggered item works through the canvas selection on the portrait's state and leads to a
 * composition. The tests call EnableEmptySpotItems before they read the enabled flags.
 */
#include "compose/ui/CanvasPopupMenus.h"
#include "../../canvas/CanvasFixture.h"
#include "common/Category.h"
#include "compose/ui/CanvasSelection.h"
#include "frame/state/LayerOrder.h"
#include "platform/ui/ImageControl.h"
#include "support/FakeCanvasHost.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

using namespace compose;

namespace {

class CanvasPopupMenusTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame::ResetLayerOrder(state);
        state.CanvasWidth = 300;
        state.CanvasHeight = 300;
        // Fringe, eyebrows and left eye are left out on purpose, so that both enabled and disabled
        // items occur.
        for (const int c : {common::kHairstyleCategory, common::kContourCategory, common::kRightEyeCategory,
                            common::kMouthCategory}) {
            PutPart(state, pictures, c, 100, 100, 20, 20);
        }
        model.EndSelectionOnComposition(selection);
        host.base = WhiteBase();
    }
    // Gives null for an unknown object name, hence the ASSERT_NE before an item is used.
    QAction* Item(const char* name) { return owner.findChild<QAction*>(QString::fromLatin1(name)); }

    // C++ builds members in the order of declaration: selection needs canvas, session and host,
    // and menus needs selection, so this order must stay.
    CanvasSession model;
    frame::PortraitState& state = model.state;
    frame::PartPictures& pictures = model.pictures;
    QWidget owner;
    platform::ImageControl canvas;
    FakeCanvasHost host;
    CanvasSelection selection{canvas, model.session, host};
    CanvasPopupMenus menus{&owner, selection, state.Parts_Big};
};

TEST_F(CanvasPopupMenusTest, ThePartPopupHoldsItsThreeCommands) {
    QStringList captions;
    // Separators become "-", so one list comparison covers captions, order and grouping.
    for (QAction* action : menus.menuPopup->actions()) {
        captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    EXPECT_EQ(captions, QStringList({QStringLiteral("削除"), QStringLiteral("-"),
                                     QStringLiteral("標準位置に戻す"), QStringLiteral("標準ｻｲｽﾞに戻す")}));
    ASSERT_NE(Item("menuPSStan"), nullptr);
}

TEST_F(CanvasPopupMenusTest, EmptySpotItemsAreEnabledAndDeleteThroughTheSelection) {
    menus.EnableEmptySpotItems();
    ASSERT_NE(Item("menuP2Delete"), nullptr);
    EXPECT_EQ(Item("menuP2Delete")->text(), QStringLiteral("削除"));
    EXPECT_TRUE(Item("menuP2Parts2")->isEnabled());      // 髪: the hairstyle
    EXPECT_FALSE(Item("menuP2PartsKami1")->isEnabled()); // 全部 needs the fringe too
    EXPECT_TRUE(Item("menuP2PartsKao1")->isEnabled());
    EXPECT_FALSE(Item("menuP2PartsKao4")->isEnabled()); // まゆげ: no eyebrow
    EXPECT_FALSE(Item("menuP2Parts1")->isEnabled());

    Item("menuP2PartsMe2")->trigger(); // 右目
    // FileNo 0 marks an empty category; the mouth's 1 shows that the command cleared no more than
    // its own part.
    EXPECT_EQ(state.Parts_Big[common::kRightEyeCategory].FileNo, 0);
    EXPECT_EQ(state.Parts_Big[common::kMouthCategory].FileNo, 1);
    EXPECT_EQ(model.compositions.Count(), 1);

    menus.EnableEmptySpotItems();
    EXPECT_FALSE(Item("menuP2PartsKao5")->isEnabled()); // 目: no eye is left
}

} // namespace
