/*
 * Checks the window whose sliders adjust the face and the spacing and angle of the eyes and
 * eyebrows. Values flow both ways: opening the window or a portraitRestored signal moves the
 * stored steps into the sliders, and releasing a slider writes all of them to the portrait,
 * recalculates the parts and composes once. Moving a slider without a release changes nothing in
 * the portrait. Compositions() counts the composing, so the tests can tell a mere refresh from an
 * applied change.
 */
#include "compose/ui/PartsPos.h"
#include "ToolWindowFixture.h"
#include "common/Category.h"
#include "common/PartsTable.h"
#include "compose/ui/ToolWindowCommands.h"
#include "frame/ui/WindowRegistry.h"
#include "support/ArrangedModel.h"

#include <QSlider>

using compose::PartsPos;
using frame::FaceSliders;

class PartsPosTest : public ToolWindowFixture {};

TEST_F(PartsPosTest, OpensAtItsPlaceWithTheStoredSteps) {
    frame::PortraitState& portrait = Arrange(session).Portrait;
    portrait.FaceWidthStep = 2;
    portrait.FaceHeightStep = -1;
    portrait.EyeSpacingStep = 1;
    portrait.EyeAngle = 45;
    portrait.BrowSpacingStep = -2;
    portrait.BrowAngle = -90;
    compose::ShowFaceAdjustment(session);
    auto* window = qobject_cast<PartsPos*>(session.Registry.Find("partspos"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("似顔絵調整"));
    // At 15 twips to a pixel, 5500 / 15 = 366.7 rounds to 367 and 500 / 15 = 33.3 to 33.
    EXPECT_EQ(window->pos(), QPoint(367, 33)); // 5500, 500 twips
    EXPECT_EQ(window->size(), QSize(347, 342));
    // The order is face width, face height, eye spacing, eye angle, brow spacing, brow angle.
    EXPECT_EQ(window->Sliders(), (FaceSliders{2, -1, 1, 45, -2, -90}));
    EXPECT_EQ(window->Slider3[1]->minimum(), -180);
    EXPECT_EQ(window->Slider3[1]->maximum(), 180);
    EXPECT_EQ(window->Slider1->minimum(), -2);
    // A second command shows the same window.
    compose::ShowFaceAdjustment(session);
    // The other spelling finds the same window, so the registry lookup ignores case.
    EXPECT_EQ(session.Registry.Find("PartsPos"), window);
    EXPECT_EQ(Compositions(), 0);
}

TEST_F(PartsPosTest, AnyReleaseAppliesEverySliderAndComposes) {
    auto* window = new PartsPos(session, main);
    window->Form_Load();
    window->Slider1->setValue(2); // moved with the keyboard: nothing yet
    window->Slider3[1]->setValue(45);
    EXPECT_EQ(Compositions(), 0);
    EXPECT_EQ(session.Portrait().FaceWidthStep, 0);
    // A slider that was not moved is released, which shows that the two waiting changes are
    // applied along with it.
    Release(window->Slider4[0]);
    EXPECT_EQ(Compositions(), 1);
    const frame::PortraitState& portrait = session.Portrait();
    EXPECT_EQ(portrait.FaceWidthStep, 2);
    // Each width step is worth 25, so step 2 gives 50; the angle is kept in hundredths of a
    // degree, so 45 becomes 4500.
    EXPECT_EQ(portrait.Parts_Big[common::kContourCategory].DeltaW, 50);
    EXPECT_EQ(portrait.Parts_Big[common::kLeftEyeCategory].Angle, 4500);
    // A release without a move still rewrites and composes.
    Release(window->Slider2);
    EXPECT_EQ(Compositions(), 2);
}

TEST_F(PartsPosTest, RestoredValuesAreTakenUpSoTheNextReleaseKeepsThem) {
    auto* window = new PartsPos(session, main);
    window->Form_Load();
    window->Slider1->setValue(-2);
    Release(window->Slider1);
    // An undo puts step 1 back.
    Arrange(session).Portrait.FaceWidthStep = 1;
    emit session.portraitRestored();
    EXPECT_EQ(window->Slider1->value(), 1);
    // Still the one composition from the release above: taking up restored values must not compose
    // again.
    EXPECT_EQ(Compositions(), 1);
    // Had Slider1 stayed at -2, this release would write -2 over the restored step, because every
    // slider is applied.
    Release(window->Slider2);
    EXPECT_EQ(session.Portrait().FaceWidthStep, 1);
    EXPECT_EQ(session.Portrait().Parts_Big[common::kHairstyleCategory].DeltaW, 25);
}

// The pairs lie as a chosen pair puts them: the left partner the pair offset left of its right
// part. The "離れ目" and "離れ眉" ends (the sliders' minimum) spread a pair, the other end
// draws it together.
TEST_F(PartsPosTest, TheWideSetEndSpreadsEyesAndEyebrows) {
    auto* window = new PartsPos(session, main);
    window->Form_Load();
    frame::PortraitState& portrait = Arrange(session).Portrait;
    for (const int right : {9, 11}) {
        // Puts each pair exactly kPartnerOffsetFull apart, the left partner at index right + 1, so
        // that distance is the neutral gap the results are measured against.
        portrait.Parts_Big[right].StdX = 160;
        portrait.Parts_Big[right + 1].StdX = 160 - common::kPartnerOffsetFull;
    }
    // Captures by reference, so each call reads the positions left by the latest release.
    const auto gap = [&](int right) { return portrait.Parts_Big[right].X - portrait.Parts_Big[right + 1].X; };
    for (QSlider* slider : {window->Slider3[0], window->Slider4[0]}) {
        const int right = slider == window->Slider3[0] ? 11 : 9;
        slider->setValue(slider->minimum());
        Release(slider);
        EXPECT_GT(gap(right), common::kPartnerOffsetFull) << right;
        slider->setValue(slider->maximum());
        Release(slider);
        EXPECT_LT(gap(right), common::kPartnerOffsetFull) << right;
    }
}
