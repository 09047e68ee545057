/*
 * Checks how a chosen part travels from the database rows into the portrait. ReadChosenPart
 * collects the part's rows without touching the portrait, then ApplyChosenPart writes the small
 * and big records, the pictures and the side effects, such as a rival part removed or the
 * background's drawing rule. The tests compare the results with the fixture's RowX, RowY and
 * RowColour, which give a known value for each row.
 */
#include "frame/composition/ApplyPart.h"
#include "RowsFixture.h"
#include "common/Category.h"
#include "common/PartsTable.h"
#include "frame/composition/ColorVariant.h"
#include "frame/composition/PartEdits.h"
#include "frame/state/LayerOrder.h"
#include "platform/data/Recordset.h"

namespace {

using frame::MainIndex;
using frame::MaskIndex;

class ApplyPartTest : public RowsFixture {
protected:
    void SetUp() override {
        Open(StandardCategories());
        frame::ResetLayerOrder(portrait);
    }

    // Builds the choice from the database: the category's FileCnt gives the number of parts, which
    // bounds the part number. The cursor then goes back to the first row, so the reading does not
    // start from where the search ended.
    bool Apply(int c, int part, int side = frame::kBothSides, int colorMode = 0) {
        const int recs = common::RowsPerPart(c);
        Rows().FindFirst(common::CategoryCriteria(c));
        const int count = Rows().Field(QStringLiteral("FileCnt")).ToInt16();
        Rows().MoveFirst();
        return Choose({c, recs, part, count, side, colorMode});
    }

    // The part is read, then put into the portrait; false when there is none to read.
    bool Choose(const frame::PartChoice& choice) {
        const std::optional<frame::ChosenPart> part = frame::ReadChosenPart(Rows(), choice);
        if (part) {
            frame::ApplyChosenPart(portrait, pictures, *part);
        }
        return part.has_value();
    }

    // One pixel is enough, since the fixture's colour for a row tells which row a picture came
    // from.
    QRgb Colour(const frame::PartPictureArray& array, int index) {
        return array[static_cast<size_t>(index)].pixels().pixel(0, 0);
    }

    frame::PortraitState portrait;
    frame::PartPictures pictures;
};

TEST_F(ApplyPartTest, WritesBothRecordsAndPicturesFromTheFirstAndLastRows) {
    // Part 2 has file number 1602. Its row 0 supplies the small record and picture, its row 2 the
    // big ones; the middle row is not checked here.
    ASSERT_TRUE(Apply(13, 2)); // mouth: three rows
    const frame::PartRecord& small = portrait.Parts_Small[common::kMouthCategory];
    EXPECT_EQ(small.FileNo, 1);
    EXPECT_EQ(small.X, RowX(1602));
    EXPECT_EQ(small.StdY, RowY(common::kMouthCategory, 0));
    EXPECT_EQ(small.Width, 5);
    const frame::PartRecord& big = portrait.Parts_Big[common::kMouthCategory];
    EXPECT_EQ(big.FileNo, 1602);
    EXPECT_EQ(big.X, RowX(1602));
    EXPECT_EQ(big.Y, RowY(common::kMouthCategory, 2));
    EXPECT_EQ(big.Width, 7);
    EXPECT_EQ(Colour(pictures.SmallPart, MainIndex(13)), RowColour(13, 1602, 0));
    EXPECT_EQ(Colour(pictures.Part_Lead, MainIndex(13)), RowColour(13, 1602, 2));
    EXPECT_EQ(Colour(pictures.Part_Lead, MaskIndex(13)), qRgb(0, 0, 0));
}

TEST_F(ApplyPartTest, PlacedPartKeepsItsPlaceAndTheCursorComesBack) {
    // A part is already in place: file 1601 at 40, 50 with standard place 1, 2 and a width change
    // of 6. Replacing it by 1602 must renew the standard place and keep the position and the size
    // change.
    portrait.Parts_Big[common::kMouthCategory] = {1601, 40, 50, 1, 2, 3, 4, 6, 7, 0, 0, 0, 0};
    Rows().SetAbsolutePosition(5);
    const frame::PartChoice choice{13, 3, 2, 2, frame::kBothSides, 0};
    ASSERT_TRUE(Choose(choice));
    const frame::PartRecord& big = portrait.Parts_Big[common::kMouthCategory];
    EXPECT_EQ(big.X, 40);
    EXPECT_EQ(big.Y, 50);
    EXPECT_EQ(big.StdX, RowX(1602));
    EXPECT_EQ(big.DeltaW, 6) << "size changes stay";
    EXPECT_EQ(portrait.Parts_Small[common::kMouthCategory].X, RowX(1602))
        << "the one-third record takes the database place";
    // Reading moves the shared cursor, so it has to be put back for the other users of the
    // recordset.
    EXPECT_EQ(Rows().AbsolutePosition(), 5);

    // From past the last row the cursor ends past the last row again.
    Rows().MoveLast();
    Rows().MoveNext();
    ASSERT_TRUE(Choose(choice));
    EXPECT_TRUE(Rows().IsEOF());
}

TEST_F(ApplyPartTest, PairsFollowTheSideChoice) {
    struct Case {
        int side;
        bool right;
        bool left;
    };
    for (const Case& c : {Case{frame::kLeftOnly, false, true}, Case{frame::kRightOnly, true, false},
                          Case{frame::kBothSides, true, true}}) {
        // Cleared for each side, or an eye left by the round before would pass for one just
        // applied.
        portrait = {};
        pictures = {};
        ASSERT_TRUE(Apply(11, 2, c.side));
        EXPECT_EQ(portrait.Parts_Big[common::kRightEyeCategory].FileNo, c.right ? 1602 : 0) << c.side;
        EXPECT_EQ(portrait.Parts_Big[common::kLeftEyeCategory].FileNo, c.left ? 1602 : 0) << c.side;
        if (c.left) {
            // The pair is stored under the right eye only, so the left eye's place is derived from
            // that row: 17 less across in the small record, 53 less in the big one, at the same
            // height.
            EXPECT_EQ(portrait.Parts_Small[common::kLeftEyeCategory].X, RowX(1602) - 17);
            EXPECT_EQ(portrait.Parts_Big[common::kLeftEyeCategory].StdX, RowX(1602) - 53);
            EXPECT_EQ(portrait.Parts_Big[common::kLeftEyeCategory].StdY, RowY(common::kRightEyeCategory, 2));
            // The left eye shows the right eye's pictures.
            EXPECT_EQ(Colour(pictures.Part_Lead, MainIndex(12)), RowColour(11, 1602, 2));
        }
    }
}

TEST_F(ApplyPartTest, PartsThatCannotBeWornTogetherAreRemoved) {
    // Each pair is tried both ways, since whichever part is chosen last wins. Removal clears both
    // file numbers, and the old X of 9 remains.
    for (const auto& [chosen, removed] :
         {std::pair{4, 5}, std::pair{5, 4}, std::pair{20, 21}, std::pair{21, 20}}) {
        portrait = {};
        portrait.Parts_Big[static_cast<size_t>(removed)].FileNo = 1601;
        portrait.Parts_Big[static_cast<size_t>(removed)].X = 9;
        portrait.Cur_FileNo[static_cast<size_t>(removed)] = 1601;
        ASSERT_TRUE(Apply(chosen, 1));
        EXPECT_EQ(portrait.Parts_Big[static_cast<size_t>(removed)].FileNo, 0) << chosen;
        EXPECT_EQ(portrait.Cur_FileNo[static_cast<size_t>(removed)], 0) << chosen;
        EXPECT_EQ(portrait.Parts_Big[static_cast<size_t>(removed)].X, 9) << "the rest of the record stays";
    }
}

TEST_F(ApplyPartTest, ColourVariantsGoIntoPicturesAndRecord) {
    ASSERT_TRUE(Apply(7, 1, frame::kBothSides, 1));
    EXPECT_EQ(portrait.Parts_Big[common::kContourCategory].Extra, 1);
    platform::Picture expected(QImage(8, 8, QImage::Format_RGB32), 24);
    // Row 1 is the last row of this category's parts, hence the big picture. The same variant
    // applied to a plain picture of its colour gives the expected pixel.
    expected.pixels().fill(RowColour(7, 1601, 1));
    ASSERT_EQ(frame::ApplyColorVariant(expected, 1), platform::kImagingOk);
    EXPECT_EQ(Colour(pictures.Part_Lead, MainIndex(7)), expected.pixels().pixel(0, 0));
    // Guards against a variant that does nothing, which would satisfy the comparison above.
    EXPECT_NE(Colour(pictures.Part_Lead, MainIndex(7)), RowColour(7, 1601, 1));

    ASSERT_TRUE(Apply(3, 1, frame::kBothSides, 5)); // hair as drawn
    EXPECT_EQ(portrait.Parts_Big[common::kHairstyleCategory].Extra, 5);
    // Mode 5 is recorded in Extra although the picture keeps the row's own colour.
    EXPECT_EQ(Colour(pictures.Part_Lead, MainIndex(3)), RowColour(3, 1601, 1));
}

TEST_F(ApplyPartTest, BackgroundSetsItsDrawingRuleAndFigureMode) {
    portrait.FigurePosMode = 2;
    ASSERT_TRUE(Apply(1, 1)); // 1601: OptionID1 1
    EXPECT_EQ(portrait.BgOnTop, 1);
    // The background's Extra takes the portrait's figure position mode, not the colour mode passed
    // in, which is 0.
    EXPECT_EQ(portrait.Parts_Big[common::kBackgroundCategory].Extra, 2);
    ASSERT_TRUE(Apply(1, 2)); // 1602: OptionID1 0
    EXPECT_EQ(portrait.BgOnTop, 0);
}

TEST_F(ApplyPartTest, NoSuchPartChangesNothing) {
    const frame::PortraitState before = portrait;
    // The category has two parts numbered from 1, so 3 and 0 lie just outside the range.
    EXPECT_FALSE(Apply(13, 3));
    EXPECT_FALSE(Apply(13, 0));
    // This choice skips the FileCnt lookup and claims one part for category 8; the claim alone
    // must not produce a part.
    EXPECT_FALSE(Choose({8, 2, 1, 1, 2, 0}));
    EXPECT_EQ(portrait.Parts_Big, before.Parts_Big);
    EXPECT_EQ(portrait.Parts_Small, before.Parts_Small);
}

TEST_F(ApplyPartTest, OnePartRowServesBothSizes) {
    const QString path = folder.filePath(QStringLiteral("Photo.mdb"));
    // The database holds category 2 with files 1 and 2, one row each, so a part's first row is
    // also its last and both records and pictures come from row 0.
    ASSERT_EQ(WriteFixtureDatabase(path, {{2, {1, 2}, kPartCount}}), QString());
    data.SetDatabaseName(path);
    data.Refresh();
    ASSERT_TRUE(Choose({2, 1, 2, 2, 2, 0}));
    EXPECT_EQ(portrait.Parts_Big[common::kUserImageCategory].FileNo, 2);
    EXPECT_EQ(portrait.Parts_Big[common::kUserImageCategory].Y, RowY(common::kUserImageCategory, 0));
    EXPECT_EQ(portrait.Parts_Small[common::kUserImageCategory].Y, RowY(common::kUserImageCategory, 0));
    EXPECT_EQ(Colour(pictures.Part_Lead, MainIndex(2)), Colour(pictures.SmallPart, MainIndex(2)));
}

} // namespace
