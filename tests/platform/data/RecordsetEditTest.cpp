/*
 * Checks how a recordset changes its table through Edit, AddNew, Delete and Update. Values set
 * after Edit or AddNew are pending until Update writes them, and CancelUpdate or a move drops
 * them. The keyset in memory follows the recordset's own changes without sorting again: new rows
 * go to its end and deleted ones leave it, until Requery reads the file afresh. Several tests open
 * a second control on the same path to see what is really stored or to write from outside.
 */
#include "DataFixture.h"

#include "platform/data/DataError.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace datatest;

namespace {

using RecordsetEdits = StandardRecordset;

TEST_F(RecordsetEdits, EditWritesTheRowAndKeepsItCurrent) {
    rs().SetAbsolutePosition(3);
    EXPECT_EQ(rs().EditMode(), EditState::None);
    rs().Edit();
    EXPECT_EQ(rs().EditMode(), EditState::Editing);
    rs().SetField(u"filecnt", FieldValue::Int(40));
    // A number field takes text that reads as a number, and field names match in any letter case,
    // as with filecnt above.
    rs().SetField(u"Y", FieldValue::Text(QStringLiteral("17")));
    EXPECT_EQ(rs().Field(u"FileCnt").ToInt16(), 40); // the pending value is what is read
    rs().Update();
    EXPECT_EQ(rs().EditMode(), EditState::None);
    EXPECT_EQ(rs().AbsolutePosition(), 3);

    // A second control reads from the file, so it sees the new values only if Update has stored
    // them.
    auto other = OpenControl(path);
    other->Recordset().SetAbsolutePosition(3);
    EXPECT_EQ(other->Recordset().Field(u"FileCnt").ToInt16(), 40);
    EXPECT_EQ(other->Recordset().Field(u"Y").ToInt16(), 17);

    rs().Edit();
    // A default FieldValue is null, and writing it empties the field instead of storing 0.
    rs().SetField(u"FileCnt", FieldValue());
    rs().Update();
    EXPECT_TRUE(rs().Field(u"FileCnt").IsNull());
}

TEST_F(RecordsetEdits, WritesNeedEditOrAddNewAndFittingValues) {
    EXPECT_THROW(rs().SetField(u"FileNo", FieldValue::Int(1)), DataError);
    EXPECT_THROW(rs().Update(), DataError);
    rs().Edit();
    try {
        rs().SetField(u"X", FieldValue::Text(QStringLiteral("abc")));
        FAIL() << "a text went into a number field";
    } catch (const DataError& error) {
        EXPECT_EQ(error.kind(), DataError::Kind::BadValue);
    }
    // The refused text did not end the edit, so a further SetField is accepted without calling
    // Edit again.
    rs().SetField(u"X", FieldValue::Int(40000)); // saturates to the 16-bit range
    EXPECT_EQ(rs().Field(u"X").ToInt16(), 32767);
    rs().CancelUpdate();
    // Cancelling brings back the stored value 0, so the pending 32767 never reached the table.
    EXPECT_EQ(rs().Field(u"X").ToInt16(), 0);
    rs().MoveLast();
    rs().MoveNext();
    // Past the end there is no current row, so there is nothing to edit or delete.
    EXPECT_THROW(rs().Edit(), DataError);
    EXPECT_THROW(rs().Delete(), DataError);
}

TEST_F(RecordsetEdits, AddNewAppendsUntilRequerySortsTheNewRowIn) {
    rs().SetAbsolutePosition(2);
    rs().AddNew();
    EXPECT_EQ(rs().EditMode(), EditState::Adding);
    // A new row starts with null fields; it does not take over the values of the row that was
    // current.
    EXPECT_TRUE(rs().Field(u"FileNo").IsNull());
    rs().SetField(u"PictureID", FieldValue::Int(3));
    rs().SetField(u"FileNo", FieldValue::Int(6));
    rs().SetField(u"who_main", FieldValue::Text(QStringLiteral("1")));
    rs().Update();
    EXPECT_EQ(rs().EditMode(), EditState::None);
    EXPECT_EQ(rs().AbsolutePosition(), 2); // the row current before AddNew is current again
    EXPECT_EQ(rs().RecordCount(), 14);
    rs().MoveLast();
    EXPECT_EQ(FileNo(), 6);

    rs().Requery();
    EXPECT_EQ(rs().AbsolutePosition(), 0);
    rs().FindFirst(QStringLiteral("PictureID = 3 and FileNo >= 6"));
    // Rows 1 and 2 hold category 3 with numbers below 6, and rows 3 and 4 hold number 7. The new
    // 3/6 therefore sorts in at 3 and is the first match for FileNo >= 6.
    EXPECT_EQ(rs().AbsolutePosition(), 3);
    EXPECT_EQ(FileNo(), 6);
    EXPECT_TRUE(rs().Field(u"FileCnt").IsNull());
}

TEST_F(RecordsetEdits, AddNewPastTheEndStaysPastTheEnd) {
    rs().MoveLast();
    rs().MoveNext();
    rs().AddNew();
    rs().SetField(u"PictureID", FieldValue::Int(22));
    rs().Update();
    // The new row takes slot 13, where the end used to be, but the recordset stays behind it, and
    // one step back reaches the new row.
    EXPECT_TRUE(rs().IsEOF());
    rs().MovePrevious();
    EXPECT_EQ(rs().Field(u"PictureID").ToInt16(), 22);
}

TEST_F(RecordsetEdits, CancelOrAMoveDropsThePendingRow) {
    rs().AddNew();
    rs().SetField(u"PictureID", FieldValue::Int(3));
    rs().CancelUpdate();
    EXPECT_EQ(rs().EditMode(), EditState::None);
    // Row 0, current before AddNew, is read again, and its category is 0.
    EXPECT_EQ(rs().Field(u"PictureID").ToInt16(), 0);
    rs().AddNew();
    rs().SetField(u"PictureID", FieldValue::Int(3));
    rs().MoveNext();
    EXPECT_EQ(rs().EditMode(), EditState::None);
    EXPECT_THROW(rs().Update(), DataError);
    rs().Requery();
    // The count after reading the file again shows that neither of the two dropped rows was
    // written.
    EXPECT_EQ(rs().RecordCount(), 13);
}

TEST_F(RecordsetEdits, DeleteThenMoveReachesTheRowThatFollowed) {
    // A part of three rows goes as the parts manager deletes it: Delete, Move 1, three times.
    rs().FindFirst(QStringLiteral("PictureID = 9 AND FileNo = 1601"));
    ASSERT_EQ(rs().AbsolutePosition(), 7);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rs().Field(u"FileNo").ToInt16(), 1601);
        rs().Delete();
        EXPECT_EQ(rs().AbsolutePosition(), -1);
        EXPECT_FALSE(rs().IsEOF());
        EXPECT_THROW(rs().Field(u"FileNo"), DataError);
        EXPECT_THROW(rs().GetBookmark(), DataError);
        // After Delete there is no current row, yet the place is remembered: the next row has slid
        // into slot 7, and Move(1) lands on it. The slot therefore stays 7 in all three rounds and
        // ends on the first row of 1602.
        rs().Move(1);
    }
    EXPECT_EQ(rs().AbsolutePosition(), 7);
    EXPECT_EQ(FileNo(), 1602);
    EXPECT_EQ(rs().RecordCount(), 10);

    rs().MoveLast();
    rs().Delete();
    // Move(0) means staying on the current row, and the deleted row is no longer there to stay on.
    EXPECT_THROW(rs().Move(0), DataError);
    rs().Move(1);
    EXPECT_TRUE(rs().IsEOF());
    rs().MoveLast();
    rs().Delete();
    rs().Move(-1);
    // Nine rows were left after the previous Delete, so this one removed slot 8, and one step back
    // from there is 7.
    EXPECT_EQ(rs().AbsolutePosition(), 7);

    rs().Requery();
    // Five rows were deleted, three of part 1601 and two at the end: 13 - 5 = 8.
    EXPECT_EQ(rs().RecordCount(), 8);
    rs().FindFirst(QStringLiteral("PictureID = 9 AND FileNo = 1601"));
    EXPECT_TRUE(rs().NoMatch());
}

TEST_F(RecordsetEdits, ABookmarkOfADeletedRowIsRefused) {
    rs().SetAbsolutePosition(5);
    const Bookmark mark = rs().GetBookmark();
    rs().Delete();
    rs().MoveFirst();
    // A refused bookmark must not move anything, so the first row is still current afterwards.
    EXPECT_THROW(rs().SetBookmark(mark), DataError);
    EXPECT_EQ(rs().AbsolutePosition(), 0);
}

TEST_F(RecordsetEdits, RequeryShowsRowsWrittenThroughAnotherControl) {
    auto other = OpenControl(path, kByNumber);
    other->Recordset().AddNew();
    other->Recordset().SetField(u"PictureID", FieldValue::Int(3));
    other->Recordset().SetField(u"FileNo", FieldValue::Int(8));
    other->Recordset().Update();
    rs().FindFirst(QStringLiteral("PictureID = 3 and FileNo = 8"));
    EXPECT_TRUE(rs().NoMatch());
    rs().Requery();
    rs().FindFirst(QStringLiteral("PictureID = 3 and FileNo = 8"));
    // Number 8 sorts after the two rows of 3/7 at 3 and 4, which puts it at 5, before the 3/9 that
    // stood there.
    EXPECT_EQ(rs().AbsolutePosition(), 5);
}

TEST_F(RecordsetEdits, TheUserImageSourceHoldsOnlyCategoryTwoInNumberOrder) {
    // The numbers are added as 5, 1, so finding 1 first proves the sorting. The fixture itself has
    // no row of category 2, so the count of two covers just these.
    for (int number : {5, 1}) {
        rs().AddNew();
        rs().SetField(u"PictureID", FieldValue::Int(2));
        rs().SetField(u"FileNo", FieldValue::Int(number));
        rs().Update();
    }
    auto images = OpenControl(path, kUserImages);
    Recordset& user = images->Recordset();
    EXPECT_EQ(user.RecordCount(), 2);
    EXPECT_EQ(user.Field(u"FileNo").ToInt16(), 1);
    user.MoveLast();
    EXPECT_EQ(user.Field(u"FileNo").ToInt16(), 5);
}

TEST(RecordsetOrder, TextSortKeysIgnoreLetterCaseAndNumberOrderIgnoresTheCategory) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Zuruda.mdb"));
    std::vector<common::PeopleRow> rows;
    // The two rows of 5/2 go in with "b" before "A", so the text key has to sort them. By category
    // the four come out as 3, 5, 5, 7; by number the category does not count, and 7/1 comes first
    // and 3/4 last.
    for (const auto& [category, number, key] :
         {std::tuple{5, 2, "b"}, {5, 2, "A"}, {3, 4, "a"}, {7, 1, "C"}}) {
        common::PeopleRow row;
        row.PictureID = static_cast<int16_t>(category);
        row.FileNo = static_cast<int16_t>(number);
        row.who_main = QString::fromLatin1(key);
        rows.push_back(row);
    }
    BuildDatabase(path, rows);
    const std::pair<QString, QStringList> expected[] = {
        {kByCategory, {"3a", "5A", "5b", "7C"}},
        {kByNumber, {"7C", "5A", "5b", "3a"}},
    };
    for (const auto& [source, order] : expected) {
        auto control = OpenControl(path, source);
        QStringList seen;
        for (Recordset& rs = control->Recordset(); !rs.IsEOF(); rs.MoveNext()) {
            seen << rs.Field(u"PictureID").ToText() + rs.Field(u"who_main").ToText();
        }
        EXPECT_EQ(seen, order) << source.toStdString();
    }
}

} // namespace
