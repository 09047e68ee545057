/*
 * Checks the text search of a recordset on a fixture table of 13 rows, numbered 0 to 12 in keyset
 * order. A search looks from the start of the keyset, makes the first match current and clears
 * NoMatch; a miss sets NoMatch and leaves the current row alone. Text that is not number fields
 * compared with whole numbers by =, >= or <= and joined by "and" raises a Criteria error. The last
 * two tests show that keyset order, not the sort order of the stored values, decides which match
 * comes first.
 */
#include "DataFixture.h"

#include "platform/data/DataError.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace datatest;

namespace {

using FindFirst = StandardRecordset;

TEST_F(FindFirst, SearchesFromTheFirstRowWhateverRowIsCurrent) {
    struct Case {
        const char* criteria;
        int expected; // -1: no match
    };
    const Case cases[] = {
        {"PictureID = 3", 1},
        {"PictureID = 3 and FileNo = 7", 3},
        {"pictureid = 9 AND fileno >= 1602", 10},
        {"PictureID = 3 and FileNo >= 8 and FileNo <= 9", 5},
        {"PictureID = 3 and FileNo <= 6", 1},
        {"FileNo = 1601", 7},
        {"PictureID = 4", -1},
        {"PictureID = 9 and FileNo = 1", -1},
        {"PictureID = 3 and FileNo >= 10", -1},
        {"PictureID = -3", -1},
    };
    for (const Case& c : cases) {
        // Starting from row 12 shows that the search does not go on from the current row:
        // "PictureID = 3" must come back to row 1. A miss has to leave row 12 current, hence the
        // 12 expected below.
        rs().MoveLast();
        rs().FindFirst(QString::fromUtf8(c.criteria));
        EXPECT_EQ(rs().NoMatch(), c.expected < 0) << c.criteria;
        EXPECT_EQ(rs().AbsolutePosition(), c.expected < 0 ? 12 : c.expected) << c.criteria;
    }
}

TEST_F(FindFirst, AMissKeepsTheCurrentRowAndOnlyFindFirstChangesNoMatch) {
    rs().SetAbsolutePosition(4);
    rs().FindFirst(QStringLiteral("PictureID = 22"));
    EXPECT_TRUE(rs().NoMatch());
    EXPECT_EQ(rs().AbsolutePosition(), 4);
    EXPECT_EQ(rs().Field(u"FileNo").ToInt16(), 7);
    rs().MoveNext();
    // NoMatch reports on the last search, so a plain move must not reset it; the next successful
    // search does.
    EXPECT_TRUE(rs().NoMatch());
    rs().FindFirst(QStringLiteral("PictureID = 9"));
    EXPECT_FALSE(rs().NoMatch());
}

TEST_F(FindFirst, RefusesEveryOtherTextWithoutTouchingTheTable) {
    const char* refused[] = {
        "PictureID = 1; DROP TABLE people",
        "PictureID = 1 OR 1=1",
        "PictureID = 1 or PictureID = 3",
        "PictureID = '3'",
        "PictureID = 3 -- and",
        "PictureID = (SELECT 3)",
        "PictureID = 3 and",
        "and PictureID = 3",
        "PictureID <> 3",
        "PictureID == 3",
        "PictureID > 3",
        "PictureID = 3.5",
        "PictureID = 99999999999",
        "PictureID = 3x",
        "who_main = 1",
        "photo_main = 1",
        "rowid = 1",
        "row_key = 1",
        "Nothing = 1",
        "PictureID",
        "",
        "PictureID = 3 and FileNo = 7 garbage",
        "PictureID\x01= 3",
    };
    // Row 4 is neither end of the table, so a refusal that had already moved to the first or last
    // row would show.
    rs().SetAbsolutePosition(4);
    for (const char* criteria : refused) {
        try {
            rs().FindFirst(QString::fromUtf8(criteria));
            ADD_FAILURE() << "accepted: " << criteria;
        } catch (const DataError& error) {
            EXPECT_EQ(error.kind(), DataError::Kind::Criteria) << criteria;
        }
        EXPECT_EQ(rs().AbsolutePosition(), 4) << criteria;
    }
    // Requery reads the rows from the file again, so a table dropped or changed by one of the
    // texts would show here.
    rs().Requery();
    EXPECT_EQ(rs().RecordCount(), 13);
}

TEST_F(FindFirst, FindsRowsAddedSinceTheKeysetWasReadInKeysetOrder) {
    rs().AddNew();
    rs().SetField(u"PictureID", FieldValue::Int(3));
    rs().SetField(u"FileNo", FieldValue::Int(1));
    rs().Update();
    // The new row stands at the end of the keyset until Requery; an older match comes first.
    rs().FindFirst(QStringLiteral("PictureID = 3"));
    EXPECT_EQ(rs().AbsolutePosition(), 1);
    rs().FindFirst(QStringLiteral("PictureID = 3 and FileNo = 1"));
    EXPECT_EQ(rs().AbsolutePosition(), 13);
    rs().Requery();
    rs().FindFirst(QStringLiteral("PictureID = 3"));
    EXPECT_EQ(rs().AbsolutePosition(), 1);
    EXPECT_EQ(rs().Field(u"FileNo").ToInt16(), 1);
}

TEST_F(FindFirst, AnEditThatReordersARowStillFindsTheFirstInKeysetOrder) {
    rs().SetAbsolutePosition(12); // second-to-last row of 9/1602 moves to category 3 in the file
    rs().Edit();
    rs().SetField(u"PictureID", FieldValue::Int(3));
    rs().SetField(u"FileNo", FieldValue::Int(1));
    rs().Update();
    // The edited row keeps slot 12 although its new values 3/1 would sort it to slot 1, so the row
    // at 1 is still the first of category 3.
    rs().FindFirst(QStringLiteral("PictureID = 3"));
    EXPECT_EQ(rs().AbsolutePosition(), 1);
    rs().FindFirst(QStringLiteral("PictureID = 3 and FileNo <= 1"));
    EXPECT_EQ(rs().AbsolutePosition(), 12);
}

} // namespace
