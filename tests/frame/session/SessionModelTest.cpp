/*
 * Drives a SessionModel through the loading and closing of the composition window and through
 * stamp edits, then checks the state that is left. Each test writes its starting state straight
 * into the model through Arrange, bypassing the model's own methods, and then calls the method
 * under test. Where the order of signals matters, an Announcements object listens from after the
 * arranging, so it hears only what that call emits.
 */
#include "frame/session/SessionModel.h"
#include "common/Category.h"
#include "support/ArrangedModel.h"

#include <gtest/gtest.h>
#include <initializer_list>

using namespace frame;

namespace {

// Lists the model's announcements in the order heard.
struct Announcements {
    // The connections name no receiver that could end them, and the lambdas hold this. The object
    // therefore has to stay at its address, and the model must not signal once it is gone.
    explicit Announcements(SessionModel& model) {
        QObject::connect(&model, &SessionModel::compositionNamed,
                         [this](const QString& name) { order << QStringLiteral("named ") + name; });
        QObject::connect(&model, &SessionModel::historyChanged,
                         [this] { order << QStringLiteral("history"); });
    }
    QStringList order;
};

// Every field set here is nonzero, so a record that was cleared, even in part, no longer compares
// equal to it.
PartRecord PlacedPart() {
    return {.FileNo = 1603,
            .X = 40,
            .Y = 50,
            .StdX = 30,
            .StdY = 20,
            .Width = 90,
            .Height = 60,
            .DeltaW = 4,
            .DeltaH = -2,
            .Extra = 3,
            .Angle = 1500,
            .StepX = 2,
            .StepY = 1};
}

TEST(SessionModelTest, CompositionWindowLoadKeepsOnlyPartNumbersOfANewLayout) {
    constexpr int kBody = common::kBodyCategory, kBackground = common::kBackgroundCategory;
    constexpr int kFace = common::kMouthCategory;
    // Both runs start from the same arranged state and differ only in NewLayout, so the checks in
    // the two branches show what that flag alone decides.
    for (const bool newLayout : {true, false}) {
        SessionModel model;
        Arrange(model).Document.NewLayout = newLayout;
        Arrange(model).Document.ExportReopen = 1;
        Arrange(model).Document.PortraitFileName = QStringLiteral("face.kzt");
        Arrange(model).Settings.DefaultFaceOption = 1;
        Arrange(model).Portrait.Parts_Big[kBody] = Arrange(model).Portrait.Parts_Big[kBackground] =
            PlacedPart();
        Arrange(model).Portrait.Parts_Big[kFace] = PlacedPart();
        Arrange(model).Portrait.FigureStepX = 7;
        Arrange(model).Portrait.FigureStepY = 2;
        // Filled with the number the placed parts carry, so the zero expected after the load
        // proves that it was cleared and not just never set.
        Arrange(model).Portrait.Cur_FileNo.fill(1603);
        Arrange(model).History.UndoCount = 3;
        // Connected only now, after the arranging and before the call, so the list holds nothing
        // but the announcements of the load.
        const Announcements heard(model);
        model.CompositionWindowLoaded(true);

        const PartRecord& body = model.Portrait().Parts_Big[kBody];
        // A new layout strips the body record of its number 1603, the deltas, Extra, Angle and the
        // steps, while position and size stay. The mouth differs: DefaultFaceOption 1 gives it
        // part 1 in place of 1603.
        if (newLayout) {
            // The part loading takes the geometry from the database.
            EXPECT_EQ(body,
                      (PartRecord{.X = 40, .Y = 50, .StdX = 30, .StdY = 20, .Width = 90, .Height = 60}));
            EXPECT_EQ(model.Portrait().Parts_Big[kBackground].StepX, 0);
            EXPECT_EQ(model.Portrait().Parts_Big[kFace].FileNo, 1) << "the default-face option's part";
            EXPECT_EQ(model.Portrait().FigureStepX, 0);
            EXPECT_EQ(model.Portrait().FigureStepY, 0);
        } else {
            // Without a new layout the records come through whole, angle and steps included, and
            // the figure step stays 7.
            EXPECT_EQ(body, PlacedPart());
            EXPECT_EQ(model.Portrait().Parts_Big[kFace], PlacedPart());
            EXPECT_EQ(model.Portrait().FigureStepX, 7);
        }
        // From here on the results are the same for both layouts: the drawn number, the reopen
        // flag and the three undo steps go back to 0 even when the part records were kept.
        EXPECT_EQ(model.Portrait().Cur_FileNo[kBody], 0) << "nothing is drawn yet";
        EXPECT_EQ(model.Document().ExportReopen, 0);
        EXPECT_TRUE(model.Documents().EditFormLoaded);
        EXPECT_TRUE(model.Documents().LowColorDisplay);
        EXPECT_EQ(model.FileTypes().SaveFormatPatterns[kPortraitSaveSlot], QStringLiteral("*.kzt"));
        // The composition window takes the name, the Undo and Redo items the fresh history.
        EXPECT_EQ(heard.order, (QStringList{"named face.kzt", "history"}));
        EXPECT_EQ(model.History().UndoCount, 0);
    }
}

TEST(SessionModelTest, CompositionWindowCloseClearsTheFaceAdjustmentAndTheOptionPreview) {
    SessionModel model;
    Arrange(model).Documents.EditFormLoaded = true;
    // A reference into the model, not a copy, so the checks after the close read what the model
    // holds by then.
    PortraitState& portrait = Arrange(model).Portrait;
    // FigureStepX gets the same 2 as the others although it must survive. It is the control that
    // shows the close clears chosen fields and not the whole portrait state.
    for (int16_t* value : {&portrait.FaceWidthStep, &portrait.FaceHeightStep, &portrait.EyeSpacingStep,
                           &portrait.BrowSpacingStep, &portrait.OptionPreviewX, &portrait.OptionPreviewY,
                           &portrait.OptionPreviewW, &portrait.OptionPreviewH, &portrait.OptionPreviewPosX,
                           &portrait.OptionPreviewPosY, &portrait.FigureStepX}) {
        *value = 2;
    }
    portrait.EyeAngle = portrait.BrowAngle = 300;
    model.CompositionWindowClosed();

    for (const int value : std::initializer_list<int>{
             portrait.FaceWidthStep, portrait.FaceHeightStep, portrait.EyeSpacingStep,
             portrait.BrowSpacingStep, portrait.OptionPreviewX, portrait.OptionPreviewY,
             portrait.OptionPreviewW, portrait.OptionPreviewH, portrait.OptionPreviewPosX,
             portrait.OptionPreviewPosY, portrait.EyeAngle, portrait.BrowAngle}) {
        EXPECT_EQ(value, 0);
    }
    EXPECT_EQ(portrait.FigureStepX, 2) << "the figure stays where it is";
    EXPECT_FALSE(model.Documents().EditFormLoaded);
}

TEST(SessionModelTest, StampWithoutTextIsNeverDrawn) {
    SessionModel model;
    // Stamp 2 starts as visible, with text and a left offset of 30, so that hiding it and emptying
    // it can be told apart below.
    StampRecord& placed = Arrange(model).Portrait.Stamps[2];
    placed.Text = QStringLiteral("似");
    placed.TextLeft = 30;
    placed.Shown = -1;
    // Taking the text away only turns Shown from -1 to 0. The offset 30 stays in the record until
    // someone tries to show the stamp.
    model.SetStampText(2, QString());
    EXPECT_EQ(model.Portrait().Stamps[2].Shown, 0);
    EXPECT_EQ(model.Portrait().Stamps[2].TextLeft, 30) << "only hidden";
    model.ShowStamp(2);
    EXPECT_EQ(model.Portrait().Stamps[2], StampRecord{}) << "shown without text: emptied";
    // With text again, even in the record that was just emptied, showing works and Shown returns
    // to -1.
    model.SetStampText(2, QStringLiteral("顔"));
    model.ShowStamp(2);
    EXPECT_EQ(model.Portrait().Stamps[2].Shown, -1);
}

} // namespace
