/*
 * Tests the builder that writes a parts database, by reading its files back through a separate
 * connection and SQL statements. Rows are handed over with AddRow, and Commit produces the file
 * and returns an error text that is empty on success. The tests cover stored values and types, the
 * index, the replacement of an existing file, and failures, which show up in the result of Commit
 * and not in AddRow.
 */
#include "DataFixture.h"
#include "common/PartsSchema.h"
#include "common/PeopleRow.h"

#include "platform/data/Connection.h"
#include "platform/data/DataError.h"
#include "platform/data/DatabaseBuilder.h"
#include "platform/data/PictureCodec.h"
#include "platform/data/Statement.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace platform;
using namespace datatest;

TEST(DatabaseBuilder, WritesEveryFieldWithItsTypeAndTheOrderIndex) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Zuruda.mdb"));
    common::PeopleRow row;
    row.PictureID = 9;
    row.FileNo = 1601;
    // Half-width katakana with a separate voicing mark show whether text outside ASCII survives
    // unaltered.
    row.who_main = QStringLiteral("ﾏﾕｹﾞ1");
    row.who_mask = QStringLiteral("mask");
    row.photo_main = EncodePicture(TagPicture(0x123456));
    row.PairFile = 3;
    row.X = -5;
    row.Y = 7;
    // Width and Height take the two ends of the int16_t range, where a narrower or unsigned
    // conversion would show.
    row.Width = 32767;
    row.Height = -32768;
    row.Enable = 1;
    row.OptionID1 = 1;
    row.FileCnt = 12;
    // A row with nothing set shows how missing values are stored.
    common::PeopleRow empty;
    BuildDatabase(path, {row, empty});

    auto connection = Connection::Open(path, Connection::Mode::ReadOnly, common::PartsSchema());
    // Value(n) counts the selected columns from 0, so 13 is FileCnt, and 14 and 15 are the typeof
    // results. SQLite types each value and not just the column, so typeof tells what was really
    // stored. Ordering by rowid returns the rows as they were added.
    Statement select(connection->handle(),
                     "SELECT PictureID, FileNo, who_main, who_mask, photo_main, photo_mask, "
                     "PairFile, X, Y, Width, Height, Enable, OptionID1, FileCnt, "
                     "typeof(PairFile), typeof(Enable) FROM people ORDER BY rowid");
    ASSERT_TRUE(select.Step());
    EXPECT_EQ(select.Value(0).ToInt16(), 9);
    EXPECT_EQ(select.Value(1).ToInt16(), 1601);
    EXPECT_EQ(select.Value(2).ToText(), QStringLiteral("ﾏﾕｹﾞ1"));
    EXPECT_EQ(PictureTag(DecodePicture(select.Value(4).ToBytes())), 0x123456);
    // photo_mask was never set, and it is stored as NULL, not as an empty blob.
    EXPECT_TRUE(select.Value(5).IsNull());
    EXPECT_EQ(select.Value(7).ToInt16(), -5);
    EXPECT_EQ(select.Value(9).ToInt16(), 32767);
    EXPECT_EQ(select.Value(10).ToInt16(), -32768);
    EXPECT_EQ(select.Value(13).ToOptionalInt16(), std::optional<int16_t>(12));
    EXPECT_EQ(select.Value(14).ToText(), QStringLiteral("integer"));
    EXPECT_EQ(select.Value(15).ToText(), QStringLiteral("integer"));
    ASSERT_TRUE(select.Step());
    EXPECT_TRUE(select.Value(13).IsNull());
    EXPECT_FALSE(select.Step());

    // The column order matters as much as the names: it matches the ORDER BY of the fixture's
    // category query.
    Statement index(connection->handle(), "SELECT group_concat(name) FROM pragma_index_info('people_order')");
    ASSERT_TRUE(index.Step());
    EXPECT_EQ(index.Value(0).ToText(), QStringLiteral("PictureID,FileNo,who_main"));
    index.Reset();
    // The stored text is "mask", so a match on 'MASK' shows that the column compares without
    // regard to case.
    Statement collation(connection->handle(), "SELECT count(*) FROM people WHERE who_mask = 'MASK'");
    ASSERT_TRUE(collation.Step());
    EXPECT_EQ(collation.Int(0), 1);
}

TEST(DatabaseBuilder, AnEmptyDatabaseIsValidAndReplacesAnOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Photo.mdb"));
    // These bytes are no SQLite database, so the open below succeeds only if the file was really
    // replaced.
    WriteFileBytes(path, "old contents");
    DatabaseBuilder builder(path, common::PartsSchema());
    ASSERT_EQ(builder.Commit().error, QString());
    auto connection = Connection::Open(path, Connection::Mode::ReadWrite, common::PartsSchema());
    Statement count(connection->handle(), "SELECT count(*) FROM people");
    ASSERT_TRUE(count.Step());
    EXPECT_EQ(count.Int(0), 0);
    // Hidden files are listed as well, so a temporary or journal file left beside the database
    // would fail this.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Photo.mdb")});
}

TEST(DatabaseBuilder, AFailureLeavesNoFileBehindAndReportsIt) {
    QTemporaryDir dir;
    // The directory "missing" is never created, so no file can be made at this path.
    const QString path = dir.filePath(QStringLiteral("missing/Zuruda.mdb"));
    DatabaseBuilder builder(path, common::PartsSchema());
    builder.AddRow(common::PeopleRow{}.Values());
    EXPECT_FALSE(builder.Commit().error.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
    // A second Commit must report the failure again and not pass as an empty success.
    EXPECT_FALSE(builder.Commit().error.isEmpty());
}

TEST(DatabaseBuilder, ACommittedBuilderRefusesMoreRows) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Zuruda.mdb"));
    DatabaseBuilder builder(path, common::PartsSchema());
    ASSERT_EQ(builder.Commit().error, QString());
    // AddRow returns normally here; the refusal is seen in the next Commit.
    builder.AddRow(common::PeopleRow{}.Values());
    EXPECT_FALSE(builder.Commit().error.isEmpty());
}
