#include "DatabaseFixture.h"
#include "common/Category.h"
#include "frame/history/History.h"
#include "frame/session/SessionModel.h"
#include "platform/system/MousePointer.h"
#include "support/ArrangedModel.h"

#include <stdexcept>

namespace {

constexpr int kMouth = common::kMouthCategory;
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kRedMouth = qRgb(200, 40, 40);   // part 1601
const QRgb kOtherMouth = qRgb(40, 200, 40); // part 1602, the same shape recoloured

// The session's composition on the fixture's parts database, without a window, two steps into
// its history: the empty portrait, then mouth 1601. What it announces is recorded.
class FailedReplayTest : public DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        Arrange(session).Document.AppPath = folder.path();
        frame::ResetLayerOrder(Arrange(session).Portrait);
        frame::ResetHistory(Arrange(session).History);
        composition.Open(folder.path());
        QObject::connect(&composition, &frame::Composer::composed,
                         [this](const platform::Picture& picture) { canvas = picture; });
        QObject::connect(&composition, &frame::Composer::compositionFailed,
                         [this] { failures << "compose"; });
        QObject::connect(&composition, &frame::Composer::partsLoadFailed, [this] { failures << "load"; });
        QObject::connect(&session, &frame::SessionModel::historyChanged, [this](bool undo, bool redo) {
            canUndo = undo;
            canRedo = redo;
        });
        QObject::connect(&session, &frame::SessionModel::portraitRestored, [this] { ++restored; });
        composition.Compose();
        ChooseMouth(1601);
    }

    int16_t& Mouth() { return Arrange(session).Portrait.Parts_Big[kMouth].FileNo; }
    QRgb MouthPixel() const { return canvas.pixels().pixel(150, 220) | 0xFF000000u; }
    // A change of the portrait as the windows make it: its parts loaded and composed.
    template <class Change> void Edit(Change change) {
        change();
        composition.LoadParts();
        composition.Compose();
    }
    // The mouth part at the place its rows give it.
    void ChooseMouth(int16_t fileNo) {
        Edit([this, fileNo] {
            Arrange(session).Document.NewLayout = true;
            Mouth() = fileNo;
        });
    }
    // The history's place and counts, and whether undo and redo were last announced possible.
    std::tuple<int, int, int, bool, bool> History() const {
        const frame::HistoryRing& ring = session.History();
        return {ring.HistoryIndex, ring.UndoCount, ring.RedoCount, canUndo, canRedo};
    }

    frame::SessionModel session;
    frame::Composer& composition = session.Composition();
    platform::Picture canvas;
    QStringList failures;
    bool canUndo = false;
    bool canRedo = false;
    int restored = 0;
};

// An undo whose base cannot be read leaves the portrait and the history as they were shown; the
// next edit is a step of its own, with nothing to redo over it.
TEST_F(FailedReplayTest, AnUndoThatCannotBeComposedIsTakenBack) {
    const frame::PortraitState shown = session.Portrait();
    const frame::WindowState windows = Arrange(session).Windows;
    ArrangeParts(session).Close();
    EXPECT_FALSE(session.Undo());
    EXPECT_EQ(failures, QStringList{"compose"});
    EXPECT_FALSE(frame::Replaying(session.History()));
    EXPECT_EQ(History(), std::make_tuple(2, 2, 0, true, false));
    EXPECT_EQ(Mouth(), 1601);
    EXPECT_EQ(session.Portrait().Stamps, shown.Stamps);
    EXPECT_EQ(session.Portrait().Parts_Big, shown.Parts_Big);
    EXPECT_EQ(session.Windows().EditWindowHeight, windows.EditWindowHeight);
    EXPECT_EQ(restored, 2); // the undone state, then the one shown again
    EXPECT_EQ(platform::ScreenPointer(), platform::PointerShape::Default);

    ArrangeParts(session).Refresh();
    Edit([this] { Arrange(session).Portrait.FigureStepY = 2; });
    EXPECT_EQ(History(), std::make_tuple(3, 3, 0, true, false));
    EXPECT_FALSE(session.Redo());
    ASSERT_TRUE(session.Undo());
    EXPECT_EQ(session.Portrait().FigureStepY, 0);
    EXPECT_EQ(Mouth(), 1601);
    EXPECT_EQ(MouthPixel(), kRedMouth);
    ASSERT_TRUE(session.Undo());
    EXPECT_EQ(Mouth(), 0);
    EXPECT_EQ(MouthPixel(), kWhite);
}

// A redo whose part cannot be read is not composed and is taken back; once the database can be
// read again, the same redo succeeds.
TEST_F(FailedReplayTest, ARedoWhosePartsCannotBeLoadedIsTakenBack) {
    ASSERT_TRUE(session.Undo());
    ArrangeParts(session).Close();
    failures.clear();
    EXPECT_FALSE(session.Redo());
    EXPECT_EQ(failures, QStringList{"load"});
    EXPECT_EQ(History(), std::make_tuple(1, 1, 1, false, true));
    EXPECT_EQ(Mouth(), 0);
    EXPECT_EQ(MouthPixel(), kWhite);
    EXPECT_EQ(platform::ScreenPointer(), platform::PointerShape::Default);

    ArrangeParts(session).Refresh();
    ASSERT_TRUE(session.Redo());
    EXPECT_EQ(Mouth(), 1601);
    EXPECT_EQ(MouthPixel(), kRedMouth);
    EXPECT_EQ(History(), std::make_tuple(2, 2, 0, true, false));
}

// An exception half-way through an undo passes on, and takes the step back with the part
// pictures the undo had already loaded: the next composition draws the parts shown before.
TEST_F(FailedReplayTest, AnExceptionInAnUndoTakesItBackWithItsPictures) {
    ChooseMouth(1602);
    ASSERT_EQ(MouthPixel(), kOtherMouth);
    bool thrown = false;
    QObject::connect(&composition, &frame::Composer::compositionStarted, [&thrown] {
        if (!std::exchange(thrown, true)) {
            throw std::runtime_error("out of memory");
        }
    });
    EXPECT_THROW(session.Undo(), std::runtime_error);
    EXPECT_EQ(History(), std::make_tuple(3, 3, 0, true, false));
    EXPECT_EQ(Mouth(), 1602);
    EXPECT_EQ(platform::ScreenPointer(), platform::PointerShape::Default);

    composition.Compose(); // as a move of the figure does, without loading parts
    EXPECT_EQ(MouthPixel(), kOtherMouth);
    EXPECT_EQ(History(), std::make_tuple(4, 4, 0, true, false));
}

} // namespace
