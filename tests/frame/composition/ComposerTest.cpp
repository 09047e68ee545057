#include "frame/composition/Composer.h"
#include "DatabaseFixture.h"
#include "common/Category.h"
#include "frame/composition/EditWindowPlace.h"
#include "frame/composition/StampLayout.h"
#include "frame/document/DecodeError.h"
#include "frame/document/StampText.h"
#include "frame/history/History.h"
#include "frame/session/SessionModel.h"
#include "platform/data/DataError.h"
#include "platform/picture/EffectText.h"
#include "platform/picture/ImagingError.h"
#include "platform/system/MousePointer.h"
#include "platform/ui/ScriptedDialogService.h"
#include "support/ArrangedModel.h"

namespace {

// The session's composition opened on the fixture's parts database, without a window: what it
// announces is recorded in order. The model shows no dialog of its own.
class ComposerTest : public DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        auto scripted = std::make_unique<platform::ScriptedDialogService>();
        dialogs = scripted.get();
        previous = platform::SetDialogService(std::move(scripted));
        Arrange(session).Document.AppPath = folder.path();
        frame::ResetLayerOrder(Arrange(session).Portrait);
        frame::ResetHistory(Arrange(session).History);
        composition.Open(folder.path());
        Record();
    }
    void TearDown() override { platform::SetDialogService(std::move(previous)); }

    void Record() {
        QObject::connect(&composition, &frame::Composer::compositionStarted, [this] { calls << "Started"; });
        QObject::connect(&composition, &frame::Composer::canvasSized, [this] { calls << "Sized"; });
        QObject::connect(&composition, &frame::Composer::composed, [this](const platform::Picture& picture) {
            canvas = picture;
            calls << "Composed";
        });
        QObject::connect(&composition, &frame::Composer::compositionFailed, [this](const QString& text) {
            failure = text;
            calls << "Failed";
        });
        QObject::connect(&composition, &frame::Composer::partsLoadFailed, [this](const QString& text) {
            failure = text;
            calls << "LoadFailed";
        });
        frame::FigurePositionSwitch* figure = &ArrangeFigure(session);
        QObject::connect(figure, &frame::FigurePositionSwitch::applied,
                         [this](int mode) { calls << QStringLiteral("Apply %1").arg(mode); });
        QObject::connect(figure, &frame::FigurePositionSwitch::withdrawn, [this] { calls << "Withdraw"; });
    }

    QRgb CanvasPixel(int x, int y) const { return canvas.pixels().pixel(x, y) & 0xFFFFFFu; }

    frame::SessionModel session;
    frame::Composer& composition = session.Composition();
    QStringList calls;
    platform::Picture canvas;
    QString failure;
    platform::ScriptedDialogService* dialogs = nullptr;
    std::unique_ptr<platform::DialogService> previous;
};

TEST_F(ComposerTest, AnEmptyPortraitIsTheBaseInASquareWindow) {
    ArrangeParts(session).Recordset().MoveLast();
    composition.Compose();
    EXPECT_EQ(calls, (QStringList{"Started", "Withdraw", "Sized", "Composed"}));
    EXPECT_EQ(session.Windows().EditWindowWidth, 300 * 15);
    EXPECT_EQ(session.Windows().EditWindowHeight, 327 * 15);
    EXPECT_EQ(canvas.Width(), 300);
    EXPECT_EQ(CanvasPixel(150, 150), 0xFFFFFFu);
    EXPECT_EQ(ArrangeParts(session).Recordset().AbsolutePosition(), 0); // left on the header row
    EXPECT_EQ(composition.BlankBase().pixels(), BasePicture().pixels());
    EXPECT_EQ(session.History().HistoryIndex, 1); // recorded as a step
    EXPECT_EQ(platform::ScreenPointer(), platform::PointerShape::Default);
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(ComposerTest, TheWideCanvasAppliesTheDisplayPositionOnlyWhenItDidNot) {
    Arrange(session).Portrait.Parts_Big[common::kBalloonCategory] = {1601, 380, 20, 380, 20, 180, 100,
                                                                     0,    0,   0,  0,   0,  0};
    composition.LoadParts();
    ArrangeFigure(session).Withdraw();
    Arrange(session).Portrait.FigurePosMode = 2;
    calls.clear();
    composition.Compose();
    EXPECT_TRUE(calls.contains("Apply 2"));
    EXPECT_EQ(session.Windows().EditWindowWidth, 575 * 15);
    EXPECT_EQ(session.Windows().EditWindowHeight, (395 + 27) * 15);
    calls.clear();
    composition.Compose();
    EXPECT_FALSE(calls.contains("Apply 2"));
    EXPECT_FALSE(calls.contains("Withdraw"));
}

// Fault mended: an error half-way leaves the pointer normal, says why and records no step.
TEST_F(ComposerTest, AnImagingErrorHalfWayIsAnnouncedAfterTheWindowsSize) {
    Arrange(session).Portrait.Parts_Big[common::kMouthCategory] = {
        1601, 120, 210, 120, 210, 60, 20, 0, 0, 0, 0, 0, 0}; // never loaded
    composition.Compose();
    EXPECT_EQ(calls, (QStringList{"Started", "Withdraw", "Sized", "Failed"}));
    EXPECT_EQ(failure, frame::ImagingErrorMessage(platform::kImagingNoBitmap));
    EXPECT_EQ(session.History().HistoryIndex, 0);
    EXPECT_EQ(platform::ScreenPointer(), platform::PointerShape::Default);
    EXPECT_TRUE(dialogs->shown().empty());
}

// A parts database that cannot be opened (moved aside) is announced by every step, until it is
// back: then the next step opens it again and composes.
TEST_F(ComposerTest, APartsDatabaseThatCannotBeOpenedIsAnnouncedUntilItIsBack) {
    ASSERT_TRUE(QFile::rename(PartsPath(), PartsPath() + ".aside"));
    EXPECT_THROW(composition.Open(folder.path()), platform::DataError);
    composition.Compose();
    EXPECT_EQ(calls, (QStringList{"Started", "Failed"}));
    EXPECT_FALSE(failure.isEmpty());
    EXPECT_TRUE(composition.BlankBase().IsNull());
    Arrange(session).Document.NewLayout = true;
    Arrange(session).Portrait.Parts_Big[common::kMouthCategory].FileNo = 1601;
    calls.clear();
    composition.LoadParts();
    EXPECT_EQ(calls, QStringList{"LoadFailed"});
    EXPECT_EQ(platform::ScreenPointer(), platform::PointerShape::Default);

    ASSERT_TRUE(QFile::rename(PartsPath() + ".aside", PartsPath()));
    calls.clear();
    EXPECT_TRUE(composition.LoadParts());
    composition.Compose();
    EXPECT_EQ(calls, (QStringList{"Started", "Withdraw", "Sized", "Composed"}));
    EXPECT_EQ(CanvasPixel(150, 220), 0xC82828u); // the mouth
    EXPECT_EQ(composition.BlankBase().pixels(), BasePicture().pixels());
}

TEST_F(ComposerTest, AClosedCompositionDoesNothing) {
    composition.Close();
    composition.LoadParts();
    composition.Compose();
    session.ShowStamp(1);
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(session.History().HistoryIndex, 0);
    EXPECT_FALSE(session.Undo());
}

// The model runs alone: an undo and a redo restore the step, reload its parts and announce
// the canvas composed from it, with no window to ask.
TEST_F(ComposerTest, AnUndoWithoutAWindowAnnouncesTheComposedCanvas) {
    composition.Compose();
    Arrange(session).Document.NewLayout = true;
    Arrange(session).Portrait.Parts_Big[common::kMouthCategory].FileNo = 1601;
    composition.LoadParts();
    composition.Compose();
    EXPECT_EQ(CanvasPixel(150, 220), qRgb(200, 40, 40) & 0xFFFFFFu);
    int restored = 0;
    QObject::connect(&session, &frame::SessionModel::portraitRestored, [&restored] { ++restored; });

    calls.clear();
    ASSERT_TRUE(session.Undo());
    EXPECT_EQ(calls, (QStringList{"Started", "Withdraw", "Sized", "Composed"}));
    EXPECT_EQ(session.Portrait().Parts_Big[common::kMouthCategory].FileNo, 0);
    EXPECT_EQ(CanvasPixel(150, 220), 0xFFFFFFu);
    EXPECT_EQ(restored, 1);
    EXPECT_EQ(session.History().HistoryIndex, 1);
    EXPECT_FALSE(session.History().UndoInProgress); // the composition's push ended the step

    ASSERT_TRUE(session.Redo());
    EXPECT_EQ(session.Portrait().Parts_Big[common::kMouthCategory].FileNo, 1601);
    EXPECT_EQ(CanvasPixel(150, 220), qRgb(200, 40, 40) & 0xFFFFFFu);
    EXPECT_EQ(session.History().HistoryIndex, 2);
    EXPECT_FALSE(session.Redo());
    EXPECT_TRUE(dialogs->shown().empty());
}

// The stamps are laid out before a composition's step is recorded, and again when an undo of a
// stamp's move composes the restored step, with no window: the edited slot (1 without a
// text-stamp window) is measured, the others keep their boxes, every box is pulled back into
// the canvas. The undo records nothing: its step stays as it was stored.
TEST_F(ComposerTest, AnUndoOfAStampMoveLaysTheStampsOutBeforeTheStep) {
    composition.Compose();
    const QPoint places[] = {{290, 295}, {280, 10}}; // the first past the right and the bottom edge
    for (const int slot : {1, 2}) {
        frame::StampRecord& stamp = Arrange(session).Portrait.Stamps[slot];
        stamp.Text = QStringLiteral("似顔絵");
        stamp.TextWidth = 50;
        stamp.TextHeight = 20;
        stamp.TextLeft = static_cast<int16_t>(places[slot - 1].x());
        stamp.TextTop = static_cast<int16_t>(places[slot - 1].y());
        stamp.Shown = -1;
    }
    composition.Compose();
    const frame::StampTable laidOut = session.Portrait().Stamps;
    // The history stores an empty slot with the font defaults.
    const auto shownSlots = [](const frame::StampTable& stamps) { return std::pair(stamps[1], stamps[2]); };
    EXPECT_EQ(shownSlots(session.History().History[session.History().HistoryIndex].Stamps),
              shownSlots(laidOut));
    EXPECT_EQ(laidOut[1].FontName, QStringLiteral("ＭＳ Ｐゴシック"));
    EXPECT_EQ(laidOut[1].FontSize, 12);
    frame::StampRecord designFont = laidOut[1];
    const QFont font = frame::TakeStampFont(designFont);
    const QSize measured =
        frame::StampBoxSize(platform::MeasureTextWidth(font, QStringLiteral("似顔絵")),
                            platform::MeasureTextHeight(font, QStringLiteral("似顔絵")), 3, 0, 0);
    EXPECT_EQ(QSize(laidOut[1].TextWidth, laidOut[1].TextHeight), measured);
    EXPECT_EQ(laidOut[1].TextLeft, 300 - measured.width());
    EXPECT_EQ(laidOut[1].TextTop, 300 - measured.height());
    EXPECT_EQ(QSize(laidOut[2].TextWidth, laidOut[2].TextHeight), QSize(50, 20));
    EXPECT_EQ(laidOut[2].TextLeft, 250);

    // A step stored before the stamps were drawn again, and one after it.
    const auto storeStep = [this](int16_t left, int16_t top) {
        Arrange(session).Portrait.Stamps[1].TextLeft = left;
        Arrange(session).Portrait.Stamps[1].TextTop = top;
        frame::PushHistory(Arrange(session).Portrait, Arrange(session).Windows, Arrange(session).History);
    };
    storeStep(290, 295);
    const frame::HistorySnapshot stored = session.History().History[session.History().HistoryIndex];
    storeStep(10, 10);
    QList<frame::StampTable> announced;
    QObject::connect(&composition, &frame::Composer::stampsLaidOut, [&](const frame::StampTable& stamps) {
        announced << stamps;
        calls << "Stamps";
    });

    calls.clear();
    ASSERT_TRUE(session.Undo());
    EXPECT_EQ(calls, (QStringList{"Started", "Withdraw", "Sized", "Stamps", "Composed"}));
    EXPECT_EQ(shownSlots(session.Portrait().Stamps), shownSlots(laidOut));
    EXPECT_EQ(announced, QList<frame::StampTable>{session.Portrait().Stamps});
    EXPECT_EQ(session.History().History[session.History().HistoryIndex].Stamps, stored.Stamps);
    EXPECT_FALSE(session.History().UndoInProgress);
}

TEST(EditWindowPlace, SitsUnderTheToolbarsShownAndInsideTheLeftEdge) {
    struct Case {
        frame::MainWindowGeometry main;
        int top;
        int left;
    };
    const Case cases[] = {
        {{0, 0, 450, 420, false}, 615 + 450, 45},
        {{0, 0, 450, 420, true}, 615 + 450 + 420, 45},
        {{1200, -300, 390, 0, true}, 615 + 1200 + 390, -255},
        {{32000, 32000, 450, 0, false}, 32767, 32045}, // far off the screen: held at the field's limit
    };
    for (const Case& test : cases) {
        const frame::EditWindowPlace place = frame::EditWindowPlaceFor(test.main);
        EXPECT_EQ(place.top, test.top);
        EXPECT_EQ(place.left, test.left);
    }
}

} // namespace
