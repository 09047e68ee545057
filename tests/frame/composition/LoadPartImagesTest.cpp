/*
 * Runs the part loader against database files and checks what it leaves in the portrait's records,
 * in the full-size and one-third pictures, and in the values derived from the records. Expected
 * pictures are drawn by the same functions that draw the ones written to the databases, so they
 * can be compared pixel by pixel without stored images. Several results depend on load order:
 * where two records feed one value, the one loaded last decides. Passing an earlier part table to
 * Load stands for an undo, which reloads only categories that draw differently from that table.
 */
#include "DatabaseFixture.h"
#include "common/Category.h"
#include "frame/composition/ColorVariant.h"

#include <QFile>

namespace {

using frame::MainIndex;
using frame::MaskIndex;
using frame::PartRecord;

// QImage's == compares size and format as well, so a picture in the wrong scale fails here, and no
// channel gets any tolerance.
bool SamePixels(const platform::Picture& a, const platform::Picture& b) {
    return a.pixels() == b.pixels();
}

// Works on its by-value argument and returns it, which lets an expected picture be built inside
// one expression. It uses EXPECT because ASSERT needs a function that returns void.
platform::Picture Recoloured(platform::Picture picture, int variant) {
    EXPECT_EQ(frame::ApplyColorVariant(picture, variant), platform::kImagingOk);
    return picture;
}

TEST_F(DatabaseFixture, NewLayoutTakesEveryPartAndItsGeometryFromTheDatabase) {
    doc.NewLayout = true;
    for (int c : common::kFaceCategories) {
        // The record names the part with a bare 1; the load replaces it by the stored number 1601,
        // as checked below.
        state.Parts_Big[c].FileNo = 1;
        state.Parts_Big[c].StepX = 4; // kept
    }
    EXPECT_EQ(Load(), platform::kImagingOk);
    EXPECT_FALSE(doc.NewLayout);
    for (int c : common::kFaceCategories) {
        SCOPED_TRACE(c);
        const FixturePart& part = PartOf(parts, c);
        const PartRecord& big = state.Parts_Big[c];
        const bool hair = c == common::kHairstyleCategory || c == common::kFringeCategory;
        // The braces follow the field order FileNo, X, Y, StdX, StdY, Width, Height, the two size
        // changes, Extra, Angle, StepX, StepY. Place and standard place both come from the part's
        // box, and StepX keeps the 4 set before the load.
        EXPECT_EQ(big, (PartRecord{1601, int16_t(part.box.x()), int16_t(part.box.y()), int16_t(part.box.x()),
                                   int16_t(part.box.y()), int16_t(part.box.width()),
                                   int16_t(part.box.height()), 0, 0, int16_t(hair ? 3 : 0), 0, 4, 0}));
        // The small values are rounded one by one: the hairstyle box 60, 20, 180, 110 becomes 20,
        // 7, 60, 37.
        const QRect small = ScaledBox(part, 3);
        const PartRecord& third = state.Parts_Small[c];
        EXPECT_EQ(third.X, small.x());
        EXPECT_EQ(third.StdY, small.y());
        EXPECT_EQ(third.Width, small.width());
        EXPECT_EQ(third.Height, small.height());
        EXPECT_TRUE(SamePixels(pictures.Part_Lead[MaskIndex(c)], MaskPicture(part)));
        EXPECT_TRUE(SamePixels(pictures.SmallPart[MaskIndex(c)], MaskPicture(part, 3)));
        // Hair gets the colour a new portrait starts with, in both sizes.
        const int variant = hair ? frame::kDefaultHairVariant : 0;
        EXPECT_TRUE(SamePixels(pictures.Part_Lead[MainIndex(c)], Recoloured(MainPicture(part), variant)));
        EXPECT_TRUE(SamePixels(pictures.SmallPart[MainIndex(c)], Recoloured(MainPicture(part, 3), variant)));
    }
    // The background record named no part, and a new layout does not pick one for it.
    EXPECT_EQ(state.Parts_Big[common::kBackgroundCategory].FileNo, 0);
}

// A document whose records name parts but hold no size (as a first start's autosave held
// them) is laid out from the parts' rows, as a chosen part is; what else the records say stays.
TEST_F(DatabaseFixture, ARecordThatNamesAPartWithoutASizeIsLaidOutFromItsRow) {
    doc.NewLayout = false;
    for (int c : common::kFaceCategories) {
        state.Parts_Big[c] = PartRecord{};
        state.Parts_Big[c].FileNo = 1;
    }
    // A value other than the starting hair colour 3, so that a reset by the layout would show.
    state.Parts_Big[common::kHairstyleCategory].Extra = 2;
    EXPECT_EQ(Load(), platform::kImagingOk);
    for (int c : common::kFaceCategories) {
        SCOPED_TRACE(c);
        const QRect box = PartOf(parts, c).box;
        const PartRecord& big = state.Parts_Big[c];
        EXPECT_EQ(QRect(big.X, big.Y, big.Width, big.Height), box);
        EXPECT_EQ(QPoint(big.StdX, big.StdY), box.topLeft());
        EXPECT_EQ(state.Parts_Small[c].Width, ScaledBox(PartOf(parts, c), 3).width());
        EXPECT_EQ(state.Parts_Small[c].X, ScaledBox(PartOf(parts, c), 3).x());
    }
    EXPECT_EQ(state.Parts_Big[common::kHairstyleCategory].Extra, 2) << "the document's colour stays";
}

// With sizes present, the record is taken as the user's layout: a moved and resized part must come
// back unchanged, and only the one-third values are computed anew.
TEST_F(DatabaseFixture, ReloadKeepsTheRecordsAndDerivesTheOneThirdRecords) {
    PartRecord& mouth = state.Parts_Big[common::kMouthCategory];
    // X and Y (100, 200) differ from the standard place (120, 210), and the width change is 31, so
    // a load that fell back to the database row would be noticed.
    mouth = {1602, 100, 200, 120, 210, 60, 20, 31, 0, 0, 0, 0, 0};
    PartRecord& option = state.Parts_Big[common::kOptionCategory];
    option = {1, 101, 20, 20, 20, 40, 40, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Load(), platform::kImagingOk);
    EXPECT_EQ(mouth, (PartRecord{1602, 100, 200, 120, 210, 60, 20, 31, 0, 0, 0, 0, 0}));
    // Each value is a third of the big record's, rounded: 100 gives 33, 200 gives 67, 20 gives 7
    // and 31 gives 10. FileNo is not carried over and stays 0.
    EXPECT_EQ(state.Parts_Small[common::kMouthCategory],
              (PartRecord{0, 33, 67, 40, 70, 20, 7, 10, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(SamePixels(pictures.Part_Lead[MainIndex(13)], MainPicture(PartOf(parts, 13, 1602))));
    EXPECT_EQ(option.FileNo, 1601);
    // The preview follows the part's own box and not the moved record: 20 / 3 gives 7, where the
    // record's X of 101 would give 34.
    const QRect small = ScaledBox(PartOf(parts, 17), 3);
    EXPECT_EQ(state.OptionPreviewX, small.x());
    EXPECT_EQ(state.OptionPreviewY, small.y());
    EXPECT_EQ(state.OptionPreviewW, small.width());
    EXPECT_EQ(state.OptionPreviewH, small.height());
}

// Only FileNo is cleared for a missing part; its geometry stays in the record, its picture is
// null, and the load still returns success and goes on with the other categories.
TEST_F(DatabaseFixture, APartNoLongerInTheDatabaseIsDropped) {
    PartRecord& nose = state.Parts_Big[common::kNoseCategory];
    // The fixture's parts are numbered 1601 and 1602 in each category, so 1609 matches no row.
    nose = {1609, 5, 6, 7, 8, 9, 10, 0, 0, 0, 0, 0, 0};
    state.Parts_Big[common::kMouthCategory].FileNo = 1601;
    EXPECT_EQ(Load(), platform::kImagingOk);
    EXPECT_EQ(nose, (PartRecord{0, 5, 6, 7, 8, 9, 10, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(pictures.Part_Lead[MainIndex(14)].IsNull());
    EXPECT_EQ(state.Parts_Big[common::kMouthCategory].FileNo, 1601);
}

// The tenth value of each record, Extra, is the colour variant for these categories: 2 for the
// contour and 4 for the fringe.
TEST_F(DatabaseFixture, ColourVariantsOfTheRecordsAreApplied) {
    state.Parts_Big[common::kContourCategory] = {1601, 70, 50, 70, 50, 160, 200, 0, 0, 2, 0, 0, 0};
    state.Parts_Big[common::kFringeCategory] = {1601, 80, 30, 80, 30, 140, 40, 0, 0, 4, 0, 0, 0};
    state.Parts_Big[common::kMouthCategory] = {1601, 120, 210, 120, 210, 60, 20, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Load(), platform::kImagingOk);
    EXPECT_TRUE(SamePixels(pictures.Part_Lead[MainIndex(7)], Recoloured(MainPicture(PartOf(parts, 7)), 2)));
    EXPECT_TRUE(SamePixels(pictures.Part_Lead[MainIndex(19)], Recoloured(MainPicture(PartOf(parts, 19)), 4)));
    // The palette's one-third hair keeps the starting colour whatever the record's.
    EXPECT_TRUE(
        SamePixels(pictures.SmallPart[MainIndex(19)], Recoloured(MainPicture(PartOf(parts, 19), 3), 3)));
    // The one-third contour is not recoloured at all, although its record asks for variant 2.
    EXPECT_TRUE(SamePixels(pictures.SmallPart[MainIndex(7)], MainPicture(PartOf(parts, 7), 3)));
}

// One row of the table: the size changes put into the records before the load, and the steps and
// body shift expected after it.
struct FaceStepCase {
    std::vector<std::pair<int, std::pair<int, int>>> changes; // category -> (DeltaW, DeltaH), in load order
    int widthStep;
    int heightStep;
    int nudge;
};

class FaceStepTable : public DatabaseFixture, public ::testing::WithParamInterface<FaceStepCase> {};

TEST_P(FaceStepTable, FaceStepsFollowTheFaceAdjustedParts) {
    // No case computes a width step of 9 or a nudge of 7. A 9 afterwards means the width step was
    // left alone, and a remaining 7 would mean that the nudge was not recomputed.
    state.FaceWidthStep = 9; // unchanged when no value of the table is met
    state.FaceHeightStep = 0;
    state.ContourNudgeY = 7;
    for (const auto& [c, delta] : GetParam().changes) {
        // PlacePart empties the record before filling it, so the size changes must be set after
        // this call.
        PlacePart(state, pictures, PartOf(parts, c));
        state.Parts_Big[c].DeltaW = static_cast<int16_t>(delta.first);
        state.Parts_Big[c].DeltaH = static_cast<int16_t>(delta.second);
    }
    EXPECT_EQ(Load(), platform::kImagingOk);
    EXPECT_EQ(state.FaceWidthStep, GetParam().widthStep);
    EXPECT_EQ(state.FaceHeightStep, GetParam().heightStep);
    EXPECT_EQ(state.ContourNudgeY, GetParam().nudge);
}

// A width change of 25 is one width step and a height change of 15 one height step. The nudge
// depends on the height step alone and is not linear: steps -2, -1, 0, 1 and 2 give 5, 2, 0, -1
// and -2. In the row for category 6, 10 is no width of the table while 30 is height step 2, so the
// two are looked up separately.
INSTANTIATE_TEST_SUITE_P(
    Cases, FaceStepTable,
    ::testing::Values(FaceStepCase{{{7, {-50, -30}}}, -2, -2, 5}, FaceStepCase{{{7, {-25, -15}}}, -1, -1, 2},
                      FaceStepCase{{{7, {0, 0}}}, 0, 0, 0}, FaceStepCase{{{7, {25, 15}}}, 1, 1, -1},
                      FaceStepCase{{{7, {50, 30}}}, 2, 2, -2},
                      // A value outside the table leaves the step as it was.
                      FaceStepCase{{{6, {10, 30}}}, 9, 2, -2},
                      // The nose resized by the mouse is no face step.
                      FaceStepCase{{{14, {25, 15}}}, 9, 0, 0},
                      // The fringe, last of hairstyle, ears, contour and fringe, decides.
                      FaceStepCase{{{7, {25, 15}}, {19, {0, 0}}}, 0, 0, 0}));

TEST_F(DatabaseFixture, PairStepsAndAnglesComeFromTheEyesAndBrows) {
    // The two eyes carry opposite signs on purpose: the right eye's 6 would give a positive step,
    // so the expected -2 can only come from the left one.
    state.Parts_Big[common::kRightEyeCategory] = {1601, 101, 130, 95, 130, 40, 16, 0, 0, 6, -2999, 0, 0};
    state.Parts_Big[common::kLeftEyeCategory] = {1601, 159, 130, 165, 130, 40, 16, 0, 0, -6, 2950, 0, 0};
    state.Parts_Big[common::kRightBrowCategory] = {1601, 95, 110, 95, 110, 40, 8, 0, 0, 3, -1000, 0, 0};
    state.Parts_Big[common::kLeftBrowCategory] = {1601, 165, 110, 165, 110, 40, 8, 0, 0, -8, 1000, 0, 0};
    EXPECT_EQ(Load(), platform::kImagingOk);
    EXPECT_EQ(state.EyeSpacingStep, -2); // -6 / 4 = -1.5, to even; the left eye, loaded last, decides
    EXPECT_EQ(state.EyeAngle, 30);       // 29.5, to even
    // The left brow decides here too: its -8 gives step -2 and its angle of 1000 hundredths gives
    // 10 degrees.
    EXPECT_EQ(state.BrowSpacingStep, -2);
    EXPECT_EQ(state.BrowAngle, 10);
}

TEST_F(DatabaseFixture, BackgroundAndBalloonSetTheRuleTheFigurePositionAndTheMenu) {
    // For these two categories Extra holds the figure position and the last two values its steps.
    // Part 1602 is the background whose row has OptionID1 set to 1, which is where BgOnTop comes
    // from.
    state.Parts_Big[common::kBackgroundCategory] = {1602, 0, 0, 0, 0, 575, 395, 0, 0, 3, 0, 2, 1};
    state.Parts_Big[common::kBalloonCategory] = {1601, 380, 20, 380, 20, 180, 100, 0, 0, 1, 0, 5, 6};
    EXPECT_EQ(Load(), platform::kImagingOk);
    EXPECT_EQ(state.BgOnTop, 1);
    EXPECT_EQ(state.FigurePosMode, 1); // the balloon, loaded last
    EXPECT_EQ(state.FigureStepX, 5);
    EXPECT_EQ(state.FigureStepY, 6);
    // The position is applied once per loaded record, the background's 3 first and then the
    // balloon's 1.
    EXPECT_EQ(appliedModes, (std::vector<int>{3, 1}));
}

TEST_F(DatabaseFixture, UserImageComesFromThePhotoDatabaseAndThePartsDatabaseFollows) {
    // User images are numbered from 1 in their own database, so 2 is the second entry of
    // UserImages() and stays 2 after the load.
    state.Parts_Big[common::kUserImageCategory] = {2, 10, 10, 0, 0, 200, 320, 0, 0, 2, 0, 0, 0};
    state.Parts_Big[common::kHairstyleCategory] = {1601, 60, 20, 60, 20, 180, 110, 0, 0, 5, 0, 0, 0};
    EXPECT_EQ(Load(), platform::kImagingOk);
    EXPECT_EQ(state.Parts_Big[common::kUserImageCategory].FileNo, 2);
    EXPECT_TRUE(SamePixels(pictures.Part_Lead[MainIndex(2)], MainPicture(UserImages()[1])));
    // The photo database holds a single full-size row per image, so the small slot gets the same
    // picture as the large one.
    EXPECT_TRUE(SamePixels(pictures.SmallPart[MaskIndex(2)], MaskPicture(UserImages()[1])));
    EXPECT_EQ(state.Parts_Big[common::kHairstyleCategory].FileNo, 1601);
    // The hairstyle is loaded after the user image, so it shows that the connection went back to
    // the parts database. Its variant 5 leaves the picture as drawn.
    EXPECT_TRUE(SamePixels(pictures.Part_Lead[MainIndex(3)], MainPicture(PartOf(parts, 3))));
    EXPECT_EQ(data.DatabaseName(), PartsPath());
}

// A missing or unreadable image database drops the user image; the next category is still
// looked up in the parts database.
TEST_F(DatabaseFixture, AnUnreadablePhotoDatabaseDropsTheUserImageOnly) {
    for (const QByteArray& content : {QByteArray(), QByteArray("not a database at all")}) {
        SCOPED_TRACE(content.constData());
        const QString photo = folder.filePath(QStringLiteral("Photo.mdb"));
        // An empty content stands for a missing file: the old one is removed and nothing is
        // written in its place.
        QFile::remove(photo);
        if (!content.isEmpty()) {
            QFile file(photo);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        // Both records are set again in each round, because the load before has changed their
        // FileNo.
        state.Parts_Big[common::kUserImageCategory] = {1, 0, 0, 0, 0, 320, 200, 0, 0, 2, 0, 0, 0};
        state.Parts_Big[common::kHairstyleCategory] = {1, 60, 20, 60, 20, 180, 110, 0, 0, 5, 0, 0, 0};
        EXPECT_EQ(Load(), platform::kImagingOk);
        EXPECT_EQ(state.Parts_Big[common::kUserImageCategory].FileNo, 0);
        EXPECT_EQ(state.Parts_Big[common::kHairstyleCategory].FileNo, 1601);
        EXPECT_EQ(data.DatabaseName(), PartsPath());
        // Looking for the user image must neither create a missing database nor delete an
        // unreadable one.
        EXPECT_EQ(content.isEmpty(), !QFile::exists(photo));
    }
}

TEST_F(DatabaseFixture, AUserImageDeletedFromItsDatabaseIsDropped) {
    // The user images are numbered 1 to 3, so 9 names none of them.
    state.Parts_Big[common::kUserImageCategory] = {9, 0, 0, 0, 0, 320, 200, 0, 0, 2, 0, 0, 0};
    state.Parts_Big[common::kMouthCategory].FileNo = 1601;
    EXPECT_EQ(Load(), platform::kImagingOk);
    EXPECT_EQ(state.Parts_Big[common::kUserImageCategory].FileNo, 0);
    EXPECT_EQ(state.Parts_Big[common::kMouthCategory].FileNo, 1601);
}

// During an undo only the categories that draw differently from the state shown before are
// loaded again; a sentinel picture shows which were skipped.
TEST_F(DatabaseFixture, UndoReloadsOnlyCategoriesThatDrawDifferently) {
    state.Parts_Big[common::kMouthCategory] = {1601, 120, 210, 120, 210, 60, 20, 0, 0, 0, 0, 0, 0};
    state.Parts_Big[common::kContourCategory] = {1601, 70, 50, 70, 50, 160, 200, 0, 0, 1, 0, 0, 0};
    state.Parts_Big[common::kBalloonCategory] = {1601, 380, 20, 380, 20, 180, 100, 0, 0, 2, 0, 7, 3};
    state.FigurePosMode = 0;
    // The state holds the restored records; this copy is altered to play the table that was on
    // screen before the undo.
    frame::PartTable before = state.Parts_Big;
    before[common::kMouthCategory].X = 50;       // moved only: not reloaded
    before[common::kContourCategory].Extra = 0;  // another skin colour: reloaded
    before[common::kBalloonCategory].FileNo = 0; // the balloon was not there: reloaded
    const platform::Picture sentinel = BasePicture();
    for (int c : {13, 7, 22}) {
        pictures.Part_Lead[MainIndex(c)] = sentinel;
    }
    // A third of the mouth's X of 120 is 40, so a 99 that survives shows that the one-third record
    // was skipped along with the picture.
    state.Parts_Small[common::kMouthCategory].X = 99;
    EXPECT_EQ(Load(&before), platform::kImagingOk);
    EXPECT_TRUE(SamePixels(pictures.Part_Lead[MainIndex(13)], sentinel));
    EXPECT_EQ(state.Parts_Small[common::kMouthCategory].X, 99);
    EXPECT_TRUE(SamePixels(pictures.Part_Lead[MainIndex(7)], Recoloured(MainPicture(PartOf(parts, 7)), 1)));
    EXPECT_TRUE(SamePixels(pictures.Part_Lead[MainIndex(22)], MainPicture(PartOf(parts, 22))));
    // The restored figure position stands and is the one applied.
    EXPECT_EQ(state.FigurePosMode, 0);
    // The balloon was reloaded and its record says 7 and 3, yet those steps must not overwrite the
    // restored ones.
    EXPECT_EQ(state.FigureStepX, 0);
    EXPECT_EQ(appliedModes, std::vector<int>{0});
}

TEST_F(DatabaseFixture, AnUndoOfStampsOnlyLoadsNothing) {
    state.Parts_Big[common::kMouthCategory] = {1609, 120, 210, 120, 210, 60, 20,
                                               0,    0,   0,   0,   0,   0}; // not even in the database
    const frame::PartTable before = state.Parts_Big;
    EXPECT_EQ(Load(&before), platform::kImagingOk);
    // A load of the mouth would have found no row and set FileNo to 0, so the unchanged 1609
    // proves that no lookup took place.
    EXPECT_EQ(state.Parts_Big[common::kMouthCategory].FileNo, 1609);
}

// Fault mended: the body's shift goes with the face height restored by an undo, although no
// face part is reloaded.
TEST_F(DatabaseFixture, ContourNudgeFollowsTheFaceHeightEvenWhenNothingIsLoaded) {
    // Height step -1 calls for a nudge of 2, as in the table above; -2 is the stale value that has
    // to go.
    state.FaceHeightStep = -1;
    state.ContourNudgeY = -2;
    const frame::PartTable before = state.Parts_Big;
    EXPECT_EQ(Load(&before), platform::kImagingOk);
    EXPECT_EQ(state.ContourNudgeY, 2);
}

} // namespace
