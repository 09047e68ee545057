#include "DatabaseFixture.h"
#include "common/Category.h"
#include "common/PartRow.h"
#include "frame/composition/ApplyPart.h"
#include "frame/composition/ColorVariant.h"
#include "frame/composition/PartEdits.h"
#include "frame/document/PortraitDocument.h"
#include "frame/document/Settings.h"
#include "frame/history/History.h"
#include "frame/session/SessionModel.h"
#include "platform/data/Recordset.h"
#include "support/ArrangedModel.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

using namespace frame;

namespace {

// A saved portrait reads back as the live one, so that closing finds nothing changed: outside
// the free figure position both have dropped the figure steps of the background and balloon
// records, in it both keep them. Nothing else of the portrait changes.
TEST(ModelCommandsTest, SavedPortraitReadsBackAsTheLiveOne) {
    constexpr int kFigureRecords[] = {common::kBackgroundCategory, common::kBalloonCategory};
    for (const int16_t mode : std::initializer_list<int16_t>{0, 1, 2, kOtherFigurePosition}) {
        QTemporaryDir dir;
        SessionModel model;
        for (const int c : kFigureRecords) {
            Arrange(model).Portrait.Parts_Big[c] = {
                .FileNo = 3, .Width = 80, .Height = 60, .Extra = mode, .StepX = 5, .StepY = -2};
        }
        Arrange(model).Portrait.Parts_Big[common::kMouthCategory].FileNo = 7;
        Arrange(model).Portrait.FigurePosMode = mode;
        Arrange(model).Portrait.FigureStepX = 5;
        Arrange(model).Portrait.Stamps[1].Text = QStringLiteral("やあ");
        const PortraitState before = model.Portrait();
        const QString name = dir.filePath(QStringLiteral("face.kzt"));

        ASSERT_TRUE(model.SavePortrait(name).ok());
        const bool kept = mode == kOtherFigurePosition;
        for (const int c : kFigureRecords) {
            EXPECT_EQ(model.Portrait().Parts_Big[c].StepX, kept ? 5 : 0) << mode;
            EXPECT_EQ(model.Portrait().Parts_Big[c].StepY, kept ? -2 : 0) << mode;
        }
        PortraitState expected = before;
        for (const int c : kFigureRecords) {
            expected.Parts_Big[c] = model.Portrait().Parts_Big[c];
        }
        EXPECT_EQ(model.Portrait().Parts_Big, expected.Parts_Big);
        EXPECT_EQ(model.Portrait().FigureStepX, 5) << "the figure stays where it is";
        EXPECT_EQ(model.Portrait().Stamps, before.Stamps);

        PortraitState read;
        DocumentState doc;
        ASSERT_EQ(LoadPortrait(read, doc, name).outcome, PortraitReadOutcome::Read);
        EXPECT_EQ(read.Parts_Big, model.Portrait().Parts_Big) << mode;
        EXPECT_EQ(read.Stamps[1].Text, QStringLiteral("やあ"));
    }
}

// The options dialog's choices become the session's options and its settings file's.
TEST(ModelCommandsTest, StoredOptionsAreTheSessionsAndTheSettingsFiles) {
    QTemporaryDir dir;
    SessionModel model;
    Arrange(model).Document.AppPath = dir.path();
    OptionChoices choices;
    choices.partFlags[common::kMouthCategory] = -1;
    choices.stashText = QStringLiteral("4");
    choices.defaultFace = 1;
    choices.overlay = true;
    ASSERT_TRUE(model.StoreOptions(choices).ok());
    EXPECT_EQ(model.Settings().OverlayPartFlags[common::kMouthCategory], -1);
    EXPECT_EQ(model.Settings().StashCount, 4);
    EXPECT_EQ(model.Settings().DefaultFaceOption, 1);
    EXPECT_EQ(model.Settings().OverlayMode, 1);
    const Options read = ReadOptions(dir.path());
    EXPECT_EQ(read.OverlayPartFlags, model.Settings().OverlayPartFlags);
    EXPECT_EQ(read.StashCount, 4);
    EXPECT_EQ(read.OverlayMode, 1);
}

// The composition window's place is kept, and the first image window opens at it.
TEST(ModelCommandsTest, CompositionWindowPlaceIsKeptForTheFirstImageWindow) {
    SessionModel model;
    const EditWindowPlace place = model.PlaceCompositionWindow({1500, 300, 450, 420, false});
    EXPECT_EQ(place.top, 41 * 15 + 1500 + 450);
    EXPECT_EQ(place.left, 3 * 15 + 300);
    EXPECT_EQ(model.Windows().EditWindowTop, place.top);
    EXPECT_EQ(model.Windows().EditWindowLeft, place.left);
    EXPECT_EQ(model.Windows().CascadeTop, place.top);
    EXPECT_EQ(model.Windows().CascadeLeft, place.left);
}

// The session's composition on the fixture's parts database, without a window, composed once.
class ModelCommandsOnAComposition : public DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        Arrange(session).Document.AppPath = folder.path();
        ResetLayerOrder(Arrange(session).Portrait);
        ResetHistory(Arrange(session).History);
        session.Composition().Open(folder.path());
        session.Composition().Compose();
        QObject::connect(&session.Composition(), &Composer::composed, [this] { ++composed; });
    }

    SessionModel session;
    int composed = 0;
};

// A move of the user image is composed and is a step of the history of its own.
TEST_F(ModelCommandsOnAComposition, UserLayerMoveIsComposedAndUndoneAsAStep) {
    session.MoveUserLayer(false);
    EXPECT_EQ(composed, 1);
    EXPECT_EQ(session.Portrait().Layer_Order[1], common::kUserImageCategory);
    EXPECT_EQ(session.Portrait().Parts_Big[common::kUserImageCategory].Extra, 1);
    ASSERT_TRUE(session.Undo());
    EXPECT_EQ(session.Portrait().Layer_Order[2], common::kUserImageCategory);
}

// Erasing a part on the palette is composed and is a step of the history of its own.
TEST_F(ModelCommandsOnAComposition, ErasedPartIsComposedAndUndoneAsAStep) {
    constexpr int kMouth = common::kMouthCategory;
    Arrange(session).Document.NewLayout = true;
    Arrange(session).Portrait.Parts_Big[kMouth].FileNo = 1601;
    session.Composition().LoadParts();
    session.Composition().Compose();
    composed = 0;
    session.ErasePart(kMouth, kBothSides);
    EXPECT_EQ(composed, 1);
    EXPECT_EQ(session.Portrait().Parts_Big[kMouth].FileNo, 0);
    EXPECT_EQ(session.Portrait().Cur_FileNo[kMouth], 0);
    ASSERT_TRUE(session.Undo());
    EXPECT_EQ(session.Portrait().Parts_Big[kMouth].FileNo, 1601);
}

// What an erase of the contour leaves on the canvas is what the portrait holds: the hair,
// fringe and ears it resets to their first colour are drawn in it, as a composition of the
// same portrait afresh draws them, and an undo and a redo keep the two alike. Through the
// palette's erase and through the canvas's delete.
TEST_F(ModelCommandsOnAComposition, ContourErasedShowsItsCompanionsAsThePortraitHoldsThem) {
    const std::pair<const char*, std::function<void()>> erasures[] = {
        {"palette", [this] { session.ErasePart(common::kContourCategory, kBothSides); }},
        {"canvas", [this] { session.DeleteParts({common::kContourCategory}); }},
    };
    platform::Picture shown;
    QObject::connect(&session.Composition(), &Composer::composed,
                     [&shown](const platform::Picture& canvas) { shown = canvas; });
    for (const auto& [what, erase] : erasures) {
        Arrange(session).Document.NewLayout = true;
        for (const int c : common::kFaceCategories) {
            Arrange(session).Portrait.Parts_Big[c].FileNo = 1601;
        }
        ASSERT_TRUE(session.Composition().LoadParts());
        ASSERT_TRUE(session.Composition().Compose());
        ASSERT_EQ(session.Portrait().Parts_Big[common::kHairstyleCategory].Extra, kDefaultHairVariant);
        const auto composedAfresh = [this] {
            SessionModel fresh;
            Arrange(fresh).Document.AppPath = folder.path();
            Arrange(fresh).Portrait = session.Portrait();
            fresh.Composition().Open(folder.path());
            platform::Picture canvas;
            QObject::connect(&fresh.Composition(), &Composer::composed,
                             [&canvas](const platform::Picture& composed) { canvas = composed; });
            EXPECT_TRUE(fresh.Composition().LoadParts());
            EXPECT_TRUE(fresh.Composition().Compose());
            return canvas;
        };

        erase();
        EXPECT_EQ(session.Portrait().Parts_Big[common::kHairstyleCategory].Extra, 0) << what;
        EXPECT_EQ(session.Portrait().Parts_Big[common::kHairstyleCategory].FileNo, 1601) << what;
        const platform::Picture erased = shown;
        EXPECT_TRUE(erased.pixels() == composedAfresh().pixels()) << what;
        ASSERT_TRUE(session.Undo()) << what;
        EXPECT_TRUE(shown.pixels() == composedAfresh().pixels()) << what;
        ASSERT_TRUE(session.Redo()) << what;
        EXPECT_TRUE(shown.pixels() == erased.pixels()) << what;
    }
}

// The figure moved by the figure-position window is at the free display position, which the
// View menu hears, and is composed; a step it has already changes nothing.
TEST_F(ModelCommandsOnAComposition, MovedFigureChoosesTheFreePositionAndIsComposed) {
    std::vector<int> chosen;
    QObject::connect(&session, &SessionModel::figurePositionChosen,
                     [&chosen](int mode) { chosen.push_back(mode); });
    EXPECT_TRUE(session.MoveFigure(FigureAxis::Horizontal, 5));
    EXPECT_EQ(composed, 1);
    EXPECT_EQ(chosen, std::vector<int>{kOtherFigurePosition});
    EXPECT_EQ(session.Portrait().FigureStepX, 5);
    EXPECT_EQ(session.Portrait().Parts_Big[common::kBackgroundCategory].StepX, 5);
    EXPECT_FALSE(session.MoveFigure(FigureAxis::Horizontal, 5));
    EXPECT_EQ(composed, 1);
    EXPECT_EQ(chosen.size(), 1U);
}

// The face-adjustment window's sliders are applied and composed.
TEST_F(ModelCommandsOnAComposition, AdjustedFaceIsComposed) {
    session.AdjustFace({.faceWidth = 1, .browAngle = -90});
    EXPECT_EQ(composed, 1);
    EXPECT_EQ(FaceSlidersOf(session.Portrait()), (FaceSliders{.faceWidth = 1, .browAngle = -90}));
}

// The palette opened on a category the portrait has no part of gives its one-third record the
// first part's place and size; a category with a part keeps its record.
TEST_F(ModelCommandsOnAComposition, PaletteTakesTheFirstPartsGeometryForAnEmptyCategory) {
    platform::Recordset& rows = data.Recordset();
    rows.MoveFirst();
    const common::PartRow first = common::ReadPartRow(rows);
    session.TakeFirstPartGeometry(rows, first.PictureID);
    const PartRecord& taken = session.Portrait().Parts_Small[first.PictureID];
    EXPECT_EQ(std::tuple(taken.X, taken.StdY, taken.Width, taken.Height),
              std::tuple(first.X, first.Y, first.Width, first.Height));

    Arrange(session).Portrait.Parts_Big[first.PictureID].FileNo = first.FileNo;
    Arrange(session).Portrait.Parts_Small[first.PictureID] = PartRecord{};
    session.TakeFirstPartGeometry(rows, first.PictureID);
    EXPECT_EQ(session.Portrait().Parts_Small[first.PictureID], PartRecord{});
}

// A part chosen on the palette goes into the portrait and its pictures, is composed and is a
// step of the history of its own; a closed composition takes no part.
TEST_F(ModelCommandsOnAComposition, ChosenPartIsComposedAndUndoneAsAStep) {
    constexpr int kMouth = common::kMouthCategory;
    const std::optional<ChosenPart> part = ReadChosenPart(data.Recordset(), {kMouth, 1, 2, 2, kBothSides, 0});
    ASSERT_TRUE(part);
    const int step = session.History().HistoryIndex;
    session.Composition().ApplyChosenPart(*part);
    EXPECT_EQ(composed, 1);
    EXPECT_EQ(session.History().HistoryIndex, step + 1);
    EXPECT_EQ(session.Portrait().Parts_Big[kMouth].FileNo, part->full.FileNo);
    EXPECT_FALSE(session.Composition().Pictures().Part_Lead[MainIndex(kMouth)].IsNull());
    ASSERT_TRUE(session.Undo());
    EXPECT_EQ(session.Portrait().Parts_Big[kMouth].FileNo, 0);

    session.Composition().Close();
    session.Composition().ApplyChosenPart(*part);
    EXPECT_EQ(session.Portrait().Parts_Big[kMouth].FileNo, 0);
}

// The same hairstyle chosen again in another colour keeps the pictures the palette gave it, in
// both sizes: only a part whose pictures a command left as they were is loaded again.
TEST_F(ModelCommandsOnAComposition, PartChosenAgainInAnotherColourKeepsThePalettesPictures) {
    constexpr int kHair = common::kHairstyleCategory;
    for (const int colour : {kDefaultHairVariant, 4}) {
        const std::optional<ChosenPart> part =
            ReadChosenPart(data.Recordset(), {kHair, 1, 1, 2, kBothSides, colour});
        ASSERT_TRUE(part);
        session.Composition().ApplyChosenPart(*part);
        platform::Picture small = part->third.Main;
        ASSERT_EQ(ApplyColorVariant(small, colour), platform::kImagingOk);
        EXPECT_TRUE(session.Composition().Pictures().SmallPart[MainIndex(kHair)] == small) << colour;
        EXPECT_EQ(session.Portrait().Parts_Big[kHair].Extra, colour);
    }
}

// Each of the canvas's mouse edits changes the part, is composed and is a step of the history
// of its own.
TEST_F(ModelCommandsOnAComposition, CanvasEditsAreComposedAndUndoneAsSteps) {
    constexpr int kMouth = common::kMouthCategory;
    const std::optional<ChosenPart> part = ReadChosenPart(data.Recordset(), {kMouth, 1, 1, 2, kBothSides, 0});
    ASSERT_TRUE(part);
    session.Composition().ApplyChosenPart(*part);
    const std::pair<const char*, std::function<void()>> edits[] = {
        {"move", [this] { session.MovePart(kMouth, QPointF(130, 220), QPointF(1, 1)); }},
        {"resize", [this] { session.ResizePart(kMouth, QRectF(100, 200, 90, 40)); }},
        {"standard place", [this] { session.RestorePartPlace(kMouth); }},
        {"standard size", [this] { session.RestorePartSize(kMouth); }},
        {"delete", [this] { session.DeleteParts({kMouth}); }},
    };
    for (const auto& [what, edit] : edits) {
        const PartRecord before = session.Portrait().Parts_Big[kMouth];
        const int step = session.History().HistoryIndex;
        composed = 0;
        edit();
        EXPECT_EQ(composed, 1) << what;
        EXPECT_EQ(session.History().HistoryIndex, step + 1) << what;
        EXPECT_NE(session.Portrait().Parts_Big[kMouth], before) << what;
        ASSERT_TRUE(session.Undo()) << what;
        EXPECT_EQ(session.Portrait().Parts_Big[kMouth], before) << what;
        ASSERT_TRUE(session.Redo()) << what;
    }
}

// The text-stamp window's commands without a window: a command that makes a step of the history
// lays the stamps out first, so the step holds them as the canvas shows them.
TEST_F(ModelCommandsOnAComposition, TextStampStepsHoldTheStampsLaidOut) {
    const StampRecord& stamp = session.Portrait().Stamps[1];
    const auto steps = [this] { return session.History().UndoCount; };
    const auto stored = [this] {
        return session.History().History[session.History().HistoryIndex].Stamps[1];
    };
    const int before = steps();

    session.SetStampText(1, QStringLiteral("似顔絵"));
    EXPECT_EQ(steps(), before);
    session.ShowStamp(1); // ＯＫ
    EXPECT_EQ(steps(), before + 1);
    EXPECT_GT(stamp.TextWidth, 0) << "measured for the step";
    EXPECT_EQ(stored(), stamp);

    // An arrow held until the right edge, where its last step goes 3 pixels past it: one step of
    // the history, with the stamp back inside the canvas.
    const int lastInside = session.Portrait().CanvasWidth - stamp.TextWidth;
    Arrange(session).Portrait.Stamps[1].TextLeft = static_cast<int16_t>(lastInside - 7);
    while (session.StepStamp(1, StampArrow::Right)) {
    }
    EXPECT_EQ(stamp.TextLeft, lastInside + 3);
    session.EndStampSteps(1);
    EXPECT_EQ(steps(), before + 2);
    EXPECT_EQ(stamp.TextLeft, lastInside);
    EXPECT_EQ(stored(), stamp);

    // The dialog's look is taken whether or not it was confirmed; only a confirmed one is a step,
    // with the box measured anew.
    TextEffectValues look = StampLook(stamp);
    look.fontSize = 28;
    session.StyleStamp(1, look, false);
    EXPECT_EQ(stamp.FontSize, 28);
    EXPECT_EQ(steps(), before + 2);
    const int16_t width12 = stored().TextWidth;
    session.StyleStamp(1, look, true);
    EXPECT_EQ(steps(), before + 3);
    EXPECT_GT(stored().TextWidth, width12);
    EXPECT_EQ(stored(), stamp);

    // 消去 is a step; an arrow on the emptied stamp neither moves it nor makes one.
    session.EraseStamp(1);
    EXPECT_EQ(stamp, StampRecord{});
    EXPECT_EQ(steps(), before + 4);
    EXPECT_FALSE(session.StepStamp(1, StampArrow::Left));
    session.EndStampSteps(1);
    EXPECT_EQ(steps(), before + 4);

    ASSERT_TRUE(session.Undo());
    EXPECT_EQ(stamp.FontSize, 28);
}

} // namespace
