/*
 * Checks how a recordset moves over a fixture table of 13 rows, and what can be read where. Its
 * position is a row from 0 to 12, or a place before the first or after the last row; in both of
 * those AbsolutePosition is -1, and IsBOF and IsEOF tell them apart. Reading a field or taking a
 * bookmark needs a current row, while moves may start from either end. The control raises Validate
 * before a move and Reposition after it.
 */
#include "DataFixture.h"

#include "platform/data/DataError.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace datatest;

namespace {

using RecordsetMoves = StandardRecordset;

TEST_F(RecordsetMoves, FirstRowIsCurrentAfterRefreshAndCountIsExact) {
    EXPECT_EQ(rs().AbsolutePosition(), 0);
    EXPECT_EQ(rs().RecordCount(), 13);
    EXPECT_EQ(rs().Field(u"PictureID").ToInt16(), 0);
    EXPECT_FALSE(rs().IsBOF());
    EXPECT_FALSE(rs().IsEOF());
    EXPECT_TRUE(rs().Bookmarkable());
}

TEST_F(RecordsetMoves, EveryMoveAtBothEnds) {
    rs().MovePrevious();
    EXPECT_TRUE(rs().IsBOF());
    EXPECT_FALSE(rs().IsEOF());
    EXPECT_EQ(rs().AbsolutePosition(), -1);
    EXPECT_THROW(rs().Field(u"FileNo"), DataError);
    rs().MovePrevious(); // further before the start stays there
    EXPECT_TRUE(rs().IsBOF());
    // One step is enough to come back, because the second MovePrevious did not count any further
    // before the start.
    rs().MoveNext();
    EXPECT_EQ(rs().AbsolutePosition(), 0);

    rs().MoveLast();
    EXPECT_EQ(rs().AbsolutePosition(), 12);
    EXPECT_EQ(FileNo(), 1602);
    rs().MoveNext();
    EXPECT_TRUE(rs().IsEOF());
    EXPECT_FALSE(rs().IsBOF());
    EXPECT_EQ(rs().AbsolutePosition(), -1);
    try {
        rs().Field(u"FileNo");
        FAIL() << "a field was read past the end";
    } catch (const DataError& error) {
        EXPECT_EQ(error.kind(), DataError::Kind::NoCurrentRow);
    }
    rs().MoveNext();
    EXPECT_TRUE(rs().IsEOF());
    rs().MovePrevious();
    EXPECT_EQ(rs().AbsolutePosition(), 12);

    rs().MoveFirst();
    EXPECT_EQ(rs().AbsolutePosition(), 0);
}

// Before the start counts as position -1 and past the end as 13, so 13 - 13 gives row 0 and -1 + 2
// gives row 1. A move that overshoots stops just outside the table: 4 + 9 and 4 + 1000 both end
// past the last row. The eof column is needed because the expected -1 is the same at both ends.
TEST_F(RecordsetMoves, RelativeMovesCountFromTheCurrentRowOrFromTheEnd) {
    struct Case {
        int from; // -1 BOF, 13 EOF
        int rows;
        int expected; // -1: no current row
        bool eof;
    };
    const Case cases[] = {
        {0, 3, 3, false},    {3, -2, 1, false},   {5, 0, 5, false},   {4, 8, 12, false},
        {4, 9, -1, true},    {4, 1000, -1, true}, {4, -5, -1, false}, {4, -1000, -1, false},
        {13, -1, 12, false}, {13, -13, 0, false}, {-1, 1, 0, false},  {-1, 2, 1, false},
    };
    for (const Case& c : cases) {
        // The two places outside the rows are reached by stepping over the edge, since
        // SetAbsolutePosition throws for -1 and 13.
        if (c.from < 0) {
            rs().MoveFirst();
            rs().MovePrevious();
        } else if (c.from >= 13) {
            rs().MoveLast();
            rs().MoveNext();
        } else {
            rs().SetAbsolutePosition(c.from);
        }
        rs().Move(c.rows);
        EXPECT_EQ(rs().AbsolutePosition(), c.expected) << c.from << " + " << c.rows;
        EXPECT_EQ(rs().IsEOF(), c.eof) << c.from << " + " << c.rows;
    }
}

TEST_F(RecordsetMoves, AbsolutePositionAndBookmarksReturnToARow) {
    rs().SetAbsolutePosition(4);
    EXPECT_EQ(FileNo(), 7);
    EXPECT_EQ(rs().Field(u"who_main").ToText(), QStringLiteral("2"));
    const Bookmark mark = rs().GetBookmark();
    rs().MoveLast();
    rs().SetBookmark(mark);
    EXPECT_EQ(rs().AbsolutePosition(), 4);
    // Bookmarks taken from the same row at different times compare equal.
    EXPECT_EQ(rs().GetBookmark(), mark);

    EXPECT_THROW(rs().SetAbsolutePosition(13), DataError);
    EXPECT_THROW(rs().SetAbsolutePosition(-1), DataError);
    // Both refused positions left row 4 current.
    EXPECT_EQ(rs().AbsolutePosition(), 4);

    rs().MoveLast();
    rs().MoveNext();
    EXPECT_THROW(rs().GetBookmark(), DataError);
    rs().SetBookmark(mark); // a bookmark works from past the end too
    EXPECT_EQ(rs().AbsolutePosition(), 4);
}

TEST_F(RecordsetMoves, FieldsByNameInAnyLetterCaseAsSixteenBitNumbers) {
    rs().SetAbsolutePosition(7); // first row of 9/1601; category 9's first row holds the count
    EXPECT_EQ(rs().Field(u"fileno").ToInt16(), 1601);
    EXPECT_EQ(rs().Field(u"PICTUREID").ToInt16(), 9);
    EXPECT_EQ(rs().Field(u"height").ToInt16(), 9);
    EXPECT_EQ(rs().Field(u"filecnt").ToOptionalInt16(), std::optional<int16_t>(2));
    EXPECT_EQ(rs().Field(u"FileCnt").ToInt16(), 2);
    rs().MoveNext();
    // The second row of the part has no count. A null must be asked for with IsNull or
    // ToOptionalInt16, because ToInt16 throws on it and does not return 0.
    EXPECT_TRUE(rs().Field(u"FileCnt").IsNull());
    EXPECT_EQ(rs().Field(u"FileCnt").ToOptionalInt16(), std::nullopt);
    EXPECT_THROW(rs().Field(u"FileCnt").ToInt16(), DataError);
    try {
        rs().Field(u"row_key");
        FAIL() << "the row key is not a field";
    } catch (const DataError& error) {
        EXPECT_EQ(error.kind(), DataError::Kind::NoField);
    }
}

// Each handler notes the position at the moment it is called, so the pair shows the timing:
// MoveNext from row 0 must give V at 0 and then R at 1. Single events or a reversed order would
// fail the comparison.
TEST_F(RecordsetMoves, ValidateComesBeforeAndRepositionAfterEveryMoveByCode) {
    std::vector<std::pair<char, int>> events;
    QObject::connect(control.get(), &DataControl::Validate,
                     [&] { events.emplace_back('V', rs().AbsolutePosition()); });
    QObject::connect(control.get(), &DataControl::Reposition,
                     [&] { events.emplace_back('R', rs().AbsolutePosition()); });
    struct Step {
        const char* name;
        std::function<void()> move;
        int from;
        int to;
    };
    // The bookmark for the last row is taken in advance, and the recordset then goes back to row
    // 0, where the first step expects to start.
    const Bookmark last = [&] {
        rs().MoveLast();
        const Bookmark mark = rs().GetBookmark();
        rs().MoveFirst();
        return mark;
    }();
    // The steps form a chain in which each one starts where the one before ended: 0, 1, 4, 3, 12,
    // -1, 0, 7, 2, 12, 0. A step put in or taken out changes the from value of the one after it.
    const Step steps[] = {
        {"MoveNext", [&] { rs().MoveNext(); }, 0, 1},
        {"Move", [&] { rs().Move(3); }, 1, 4},
        {"MovePrevious", [&] { rs().MovePrevious(); }, 4, 3},
        {"MoveLast", [&] { rs().MoveLast(); }, 3, 12},
        {"MoveNext past the end", [&] { rs().MoveNext(); }, 12, -1},
        {"MoveFirst", [&] { rs().MoveFirst(); }, -1, 0},
        {"FindFirst", [&] { rs().FindFirst(QStringLiteral("PictureID = 9")); }, 0, 7},
        {"AbsolutePosition", [&] { rs().SetAbsolutePosition(2); }, 7, 2},
        {"Bookmark", [&] { rs().SetBookmark(last); }, 2, 12},
        {"Requery", [&] { rs().Requery(); }, 12, 0},
    };
    for (const Step& step : steps) {
        // Clearing first also drops the events raised while the bookmark above was taken.
        events.clear();
        step.move();
        const std::vector<std::pair<char, int>> expected{{'V', step.from}, {'R', step.to}};
        EXPECT_EQ(events, expected) << step.name;
    }
    // Category 4 has no rows, so this search misses; with no move to announce, neither signal may
    // come.
    events.clear();
    rs().FindFirst(QStringLiteral("PictureID = 4"));
    EXPECT_TRUE(events.empty()) << "a miss moves nothing";
}

TEST(RecordsetEmpty, AnEmptyTableIsAtBothEndsAndFindsNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Photo.mdb"));
    BuildDatabase(path, {});
    auto control = OpenControl(path, kUserImages);
    Recordset& rs = control->Recordset();
    EXPECT_EQ(rs.RecordCount(), 0);
    // With no rows, the place before the first row and the one after the last coincide, so both
    // flags are true at once.
    EXPECT_TRUE(rs.IsBOF());
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_EQ(rs.AbsolutePosition(), -1);
    // The moves are accepted without an error and change nothing, so callers need no check for an
    // empty table before moving; reading a field still throws.
    rs.MoveFirst();
    rs.MoveLast();
    rs.Move(1);
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_THROW(rs.Field(u"FileNo"), DataError);
    rs.FindFirst(QStringLiteral("PictureID = 2"));
    EXPECT_TRUE(rs.NoMatch());
}

} // namespace
