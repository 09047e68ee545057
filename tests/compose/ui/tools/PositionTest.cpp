/*
 * Drives the figure-position window through its sliders and checks what reaches the shared state,
 * the mode menu and the count of compositions. A slider change writes the step and composes, a
 * release composes only if something is left to store, and a restored state moves the sliders
 * without composing. Closing stores the window's place in twips for the next opening.
 */
#include "compose/ui/Position.h"
#include "ToolWindowFixture.h"
#include "common/Category.h"
#include "support/ArrangedModel.h"
#include "support/MainWindowItems.h"

#include <QAction>
#include <QPointer>
#include <QSlider>

using compose::Position;

class PositionTest : public ToolWindowFixture {
protected:
    Position* Open() {
        auto* window = new Position(session, main);
        window->Form_Load();
        return window;
    }
    // The index matches the figure position mode: mode 3 goes with menuVPmode3.
    QAction* ModeItem(int index) { return MenuItem(*main, QStringLiteral("menuVPmode%1").arg(index)); }
};

TEST_F(PositionTest, OpensAtTheDefaultPlaceThenWhereItWasClosed) {
    Arrange(session).Portrait.FigureStepX = 5;
    Arrange(session).Portrait.FigureStepY = -2;
    QPointer<Position> window = Open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("人物表示位置"));
    // At 15 twips a pixel, 5500 / 15 = 366.7 and 1000 / 15 = 66.7, both rounded up.
    EXPECT_EQ(window->pos(), QPoint(367, 67)); // 5500, 1000 twips
    EXPECT_EQ(window->Slider1->value(), 5);
    EXPECT_EQ(window->Slider2->value(), -2);
    EXPECT_EQ(window->Slider1->minimum(), -3);
    EXPECT_EQ(window->Slider1->maximum(), 17);
    EXPECT_EQ(window->Slider2->minimum(), -5);
    EXPECT_EQ(window->Slider2->maximum(), 9);
    window->move(100, 40);
    // Disabled by hand so that the checks after the close can tell that closing enables them
    // again.
    for (int item = 0; item < 3; ++item) {
        ModeItem(item)->setEnabled(false);
    }
    ModeItem(3)->setChecked(true);
    window->close();
    EXPECT_EQ(session.Windows().PosWinLeft, 1500);
    EXPECT_EQ(session.Windows().PosWinTop, 600);
    for (int item = 0; item < 3; ++item) {
        EXPECT_TRUE(ModeItem(item)->isEnabled()) << item;
    }
    EXPECT_TRUE(ModeItem(3)->isChecked());
    // Deferred deletion needs an event loop, which the test does not run, so the event is
    // delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(Open()->pos(), QPoint(100, 40));
    EXPECT_EQ(Compositions(), 0);
}

TEST_F(PositionTest, AClickAndItsReleaseComposeOnce) {
    Position* window = Open();
    window->Slider1->setValue(17); // a click on the groove
    // The step is already stored by the change of value, so the release must not add a second
    // composition.
    Release(window->Slider1);
    EXPECT_EQ(Compositions(), 1);
    const frame::PortraitState& portrait = session.Portrait();
    EXPECT_EQ(portrait.FigureStepX, 17);
    EXPECT_EQ(portrait.FigurePosMode, 3);
    EXPECT_EQ(portrait.Parts_Big[common::kBackgroundCategory].StepX, 17);
    EXPECT_EQ(portrait.Parts_Big[common::kBalloonCategory].Extra, 3);
    EXPECT_TRUE(ModeItem(3)->isChecked());
    EXPECT_FALSE(ModeItem(0)->isChecked());
    window->Slider2->setValue(9);
    EXPECT_EQ(Compositions(), 2);
    EXPECT_EQ(portrait.Parts_Big[common::kBalloonCategory].StepY, 9);
}

TEST_F(PositionTest, AReleaseAtTheStoredStepComposesNothing) {
    Position* window = Open();
    Release(window->Slider1);
    Release(window->Slider2);
    EXPECT_EQ(Compositions(), 0);
    EXPECT_EQ(session.Portrait().FigurePosMode, 0);
}

TEST_F(PositionTest, RestoredStepsMoveTheSlidersWithoutComposing) {
    Position* window = Open();
    // Written straight into the state, as an undo would; the slider follows on the signal.
    Arrange(session).Portrait.FigureStepX = -3;
    emit session.portraitRestored();
    EXPECT_EQ(window->Slider1->value(), -3);
    EXPECT_EQ(Compositions(), 0);
}
