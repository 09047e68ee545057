#include "DatabaseFixture.h"
#include "common/Category.h"
#include "common/PartsTable.h"
#include "frame/composition/ApplyPart.h"
#include "frame/composition/PartEdits.h"
#include "frame/history/History.h"
#include "frame/session/SessionModel.h"
#include "platform/system/MousePointer.h"
#include "support/ArrangedModel.h"

#include <QFile>
#include <functional>
#include <sqlite3.h>
#include <stdexcept>
#include <utility>

namespace {

constexpr int kMouth = common::kMouthCategory;
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kRedMouth = qRgb(200, 40, 40);   // part 1601
const QRgb kOtherMouth = qRgb(40, 200, 40); // part 1602, the same shape recoloured
const QRgb kRightEye = qRgb(40, 60, 120);   // part 1601

// Puts `bytes` in place of the blank base of the parts database at `path`, as another program
// (the sqlite3 shell) would, and returns what it held.
QByteArray ReplaceBase(const QString& path, const QByteArray& bytes) {
    sqlite3* db = nullptr;
    QByteArray held;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK) {
        sqlite3_stmt* read = nullptr;
        sqlite3_prepare_v2(db, "SELECT photo_main FROM people WHERE row_key = 1", -1, &read, nullptr);
        if (sqlite3_step(read) == SQLITE_ROW) {
            held = QByteArray(static_cast<const char*>(sqlite3_column_blob(read, 0)),
                              sqlite3_column_bytes(read, 0));
        }
        sqlite3_finalize(read);
        sqlite3_stmt* write = nullptr;
        sqlite3_prepare_v2(db, "UPDATE people SET photo_main = ? WHERE row_key = 1", -1, &write, nullptr);
        sqlite3_bind_blob(write, 1, bytes.constData(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(write), SQLITE_DONE);
        sqlite3_finalize(write);
    }
    sqlite3_close(db);
    return held;
}

// The session's composition on the fixture's parts database, without a window, two steps into
// its history: the empty portrait, then mouth 1601 chosen on the parts palette. What it
// announces is recorded.
class FailedStepTest : public DatabaseFixture {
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
        Choose(kMouth, 1);
    }

    int16_t Mouth() const { return session.Portrait().Parts_Big[kMouth].FileNo; }
    QRgb Pixel(int x, int y) const { return canvas.pixels().pixel(x, y) | 0xFF000000u; }
    QRgb MouthPixel() const { return Pixel(150, 220); }

    // Part `number` of category c clicked on the parts palette, which reads it from its own data
    // control (`palette`, on the parts database unless told) and hands it to the composition.
    void Choose(int c, int number, platform::DataControl* palette = nullptr, int count = 2) {
        const std::optional<frame::ChosenPart> part =
            frame::ReadChosenPart((palette ? *palette : data).Recordset(),
                                  {c, common::RowsPerPart(c), number, count, frame::kBothSides, 0});
        ASSERT_TRUE(part) << c << " " << number;
        composition.ApplyChosenPart(*part);
    }
    // The palette's data control on the user-image database, as it opens for category 2.
    void OpenUserImages(platform::DataControl& images) {
        images.SetDatabaseName(folder.filePath(kPhoto));
        images.SetRecordSource(QString::fromLatin1(common::kAllRowsSource));
        images.Refresh();
    }
    // The parts database moved aside and back, as a user or another program may.
    void MovePartsAside() { ASSERT_TRUE(QFile::rename(PartsPath(), PartsPath() + ".aside")); }
    void MovePartsBack() { ASSERT_TRUE(QFile::rename(PartsPath() + ".aside", PartsPath())); }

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
TEST_F(FailedStepTest, AnUndoThatCannotBeComposedIsTakenBack) {
    const frame::PortraitState shown = session.Portrait();
    const frame::WindowState windows = session.Windows();
    const QByteArray base = ReplaceBase(PartsPath(), QByteArray::fromHex("00112233"));
    EXPECT_FALSE(session.Undo());
    EXPECT_EQ(failures, QStringList{"compose"});
    EXPECT_FALSE(frame::Replaying(session.History()));
    EXPECT_EQ(History(), std::make_tuple(2, 2, 0, true, false));
    EXPECT_EQ(session.Portrait(), shown);
    EXPECT_EQ(session.Windows().EditWindowHeight, windows.EditWindowHeight);
    EXPECT_EQ(restored, 2); // the undone state, then the one shown again
    EXPECT_EQ(platform::ScreenPointer(), platform::PointerShape::Default);

    ReplaceBase(PartsPath(), base);
    EXPECT_TRUE(session.MoveFigure(frame::FigureAxis::Vertical, 2));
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

// A redo of a user image while the parts database cannot be opened again after the image's own
// database was read is taken back; once the file is back, the next chosen part and an undo work.
TEST_F(FailedStepTest, ARedoWhosePartsDatabaseCannotBeOpenedAgainIsTakenBackUntilItCan) {
    platform::DataControl images{common::PartsSchema()};
    OpenUserImages(images);
    Choose(common::kUserImageCategory, 3, &images, 3);
    ASSERT_EQ(session.Portrait().Parts_Big[common::kUserImageCategory].FileNo, 3);
    ASSERT_TRUE(session.Undo());
    MovePartsAside();
    failures.clear();
    EXPECT_FALSE(session.Redo());
    EXPECT_EQ(failures, QStringList{"load"});
    EXPECT_EQ(History(), std::make_tuple(2, 2, 1, true, true));
    EXPECT_EQ(session.Portrait().Parts_Big[common::kUserImageCategory].FileNo, 0);
    EXPECT_EQ(platform::ScreenPointer(), platform::PointerShape::Default);

    MovePartsBack();
    Choose(kMouth, 2);
    EXPECT_EQ(failures, QStringList{"load"});
    EXPECT_EQ(MouthPixel(), kOtherMouth);
    EXPECT_EQ(History(), std::make_tuple(3, 3, 0, true, false));
    ASSERT_TRUE(session.Undo());
    EXPECT_EQ(Mouth(), 1601);
    EXPECT_EQ(MouthPixel(), kRedMouth);
    EXPECT_EQ(History(), std::make_tuple(2, 2, 1, true, true));
}

// An exception half-way through an undo passes on, and takes the step back with the part
// pictures the undo had already loaded: the next composition draws the parts shown before.
TEST_F(FailedStepTest, AnExceptionInAnUndoTakesItBackWithItsPictures) {
    Choose(kMouth, 2);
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

    composition.Compose(); // as the View menu's display position does, without loading parts
    EXPECT_EQ(MouthPixel(), kOtherMouth);
    EXPECT_EQ(History(), std::make_tuple(4, 4, 0, true, false));
}

// Each command whose composition fails (the base unreadable) is taken back whole, as a failed
// undo is: the portrait, its pictures, the window's size and the display position are as the
// canvas still shows them, and nothing is recorded. The next command after the base is mended
// shows the parts of the portrait shown, with its own change.
TEST_F(FailedStepTest, ACommandThatCannotBeComposedIsTakenBackWhole) {
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"chosen part", [this] { Choose(kMouth, 2); }},
        {"chosen background", [this] { Choose(common::kBackgroundCategory, 2); }},
        {"erased part", [this] { session.ErasePart(kMouth, frame::kBothSides); }},
        {"moved part", [this] { session.MovePart(kMouth, QPointF(100, 200), QPointF(1, 1)); }},
        {"resized part", [this] { session.ResizePart(kMouth, QRectF(100, 200, 90, 40)); }},
        {"deleted parts", [this] { session.DeleteParts({kMouth}); }},
        {"adjusted face", [this] { session.AdjustFace({.faceWidth = 1, .browAngle = -90}); }},
        {"moved user image", [this] { session.MoveUserLayer(false); }},
        {"moved figure", [this] { session.MoveFigure(frame::FigureAxis::Horizontal, 5); }},
        {"display position", [this] { session.ChooseFixedFigurePosition(2); }},
    };
    const QByteArray base = ReplaceBase(PartsPath(), QByteArray::fromHex("00112233"));
    for (const auto& [what, command] : commands) {
        const frame::PortraitState shown = session.Portrait();
        const platform::Picture mouth = composition.Pictures().Part_Lead[frame::MainIndex(kMouth)];
        const platform::Picture background =
            composition.Pictures().Part_Lead[frame::MainIndex(common::kBackgroundCategory)];
        const frame::WindowState windows = session.Windows();
        const bool figureApplies = session.FigurePosition().Applies();
        failures.clear();
        restored = 0;
        command();
        EXPECT_EQ(failures, QStringList{"compose"}) << what;
        EXPECT_EQ(session.Portrait(), shown) << what;
        EXPECT_EQ(composition.Pictures().Part_Lead[frame::MainIndex(kMouth)].pixels(), mouth.pixels())
            << what;
        EXPECT_EQ(composition.Pictures().Part_Lead[frame::MainIndex(common::kBackgroundCategory)].pixels(),
                  background.pixels())
            << what;
        EXPECT_EQ(session.Windows().EditWindowWidth, windows.EditWindowWidth) << what;
        EXPECT_EQ(session.Windows().EditWindowHeight, windows.EditWindowHeight) << what;
        EXPECT_EQ(session.FigurePosition().Applies(), figureApplies) << what;
        EXPECT_EQ(restored, 1) << what;
        EXPECT_EQ(History(), std::make_tuple(2, 2, 0, true, false)) << what;
        EXPECT_EQ(platform::ScreenPointer(), platform::PointerShape::Default) << what;
    }

    ReplaceBase(PartsPath(), base);
    failures.clear();
    Choose(common::kRightEyeCategory, 1);
    EXPECT_EQ(failures, QStringList{});
    EXPECT_EQ(Mouth(), 1601);
    EXPECT_EQ(MouthPixel(), kRedMouth);
    EXPECT_EQ(Pixel(115, 138), kRightEye);
    EXPECT_EQ(session.Portrait().CanvasWidth, 300);
    EXPECT_EQ(History(), std::make_tuple(3, 3, 0, true, false));
}

// A colour chosen on the palette loads the part's pictures again in it; when the portrait then
// cannot be composed, the part keeps its colour and the pictures the canvas shows, and nothing
// is recorded. Once the base is mended, the colour is shown.
TEST_F(FailedStepTest, AColourThatCannotBeComposedIsTakenBackWithThePartsPictures) {
    constexpr int kHair = common::kHairstyleCategory;
    Choose(kHair, 1);
    const frame::PortraitState shown = session.Portrait();
    const platform::Picture hair = composition.Pictures().Part_Lead[frame::MainIndex(kHair)];
    const auto history = History();
    const QByteArray base = ReplaceBase(PartsPath(), QByteArray::fromHex("00112233"));
    failures.clear();
    session.ChoosePartColor(kHair, 4);
    EXPECT_EQ(failures, QStringList{"compose"});
    EXPECT_EQ(session.Portrait(), shown);
    EXPECT_EQ(composition.Pictures().Part_Lead[frame::MainIndex(kHair)].pixels(), hair.pixels());
    EXPECT_EQ(restored, 1);
    EXPECT_EQ(History(), history);

    ReplaceBase(PartsPath(), base);
    session.ChoosePartColor(kHair, 4);
    EXPECT_EQ(session.Portrait().Parts_Big[kHair].Extra, 4);
    EXPECT_NE(composition.Pictures().Part_Lead[frame::MainIndex(kHair)].pixels(), hair.pixels());
    EXPECT_EQ(std::get<1>(History()), std::get<1>(history) + 1);
}

// A command interrupted by an exception is taken back as well, and the exception passes on.
TEST_F(FailedStepTest, AnExceptionInACommandTakesItBack) {
    const frame::PortraitState shown = session.Portrait();
    bool thrown = false;
    QObject::connect(&composition, &frame::Composer::compositionStarted, [&thrown] {
        if (!std::exchange(thrown, true)) {
            throw std::runtime_error("out of memory");
        }
    });
    EXPECT_THROW(Choose(kMouth, 2), std::runtime_error);
    EXPECT_EQ(session.Portrait(), shown);
    EXPECT_EQ(History(), std::make_tuple(2, 2, 0, true, false));
    EXPECT_EQ(platform::ScreenPointer(), platform::PointerShape::Default);

    Choose(common::kRightEyeCategory, 1);
    EXPECT_EQ(MouthPixel(), kRedMouth);
}

} // namespace
