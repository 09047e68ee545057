/*
 * Checks that a group of writes to a parts database either lands whole or leaves no trace, and
 * that compaction leaves its source alone. One helper plants a trigger in the SQLite file so that
 * an insert fails partway through the other helper's transaction, and the failure test compares
 * the file's raw bytes with a copy taken earlier. That comparison fixes the order of calls: the
 * trigger goes in before the copy is taken, and the control is closed before the file is read
 * again. The compaction tests guard their source file in the same way.
 */
#include "DataFixture.h"
#include "common/PartsSchema.h"

#include "platform/data/CompactDatabase.h"
#include "platform/data/DataError.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace platform;
using namespace datatest;

namespace {

// Makes the engine itself fail on one write, the way a full disk or a locked file would.
void FailInsertsOf(const QString& path, int fileNo) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    const QByteArray sql =
        "CREATE TRIGGER fail BEFORE INSERT ON people WHEN NEW.FileNo = " + QByteArray::number(fileNo) +
        " BEGIN SELECT RAISE(ABORT, 'injected failure'); END";
    // The trigger is stored in the database file itself, so it outlives this connection and fires
    // for the control that the test opens afterwards.
    ASSERT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// Registers a two-row part and rewrites the category count, as one transaction.
void RegisterPart(DataControl& control, int category, int number) {
    Transaction transaction(control);
    Recordset& rs = control.Recordset();
    rs.FindFirst(QStringLiteral("PictureID = %1").arg(category));
    rs.Edit();
    // The count sits on the first row of the category, and the rows added below can sort ahead of
    // that row. It is therefore set to null here before it is written elsewhere: for category 3 it
    // leaves the row with FileNo 5 and ends up on the new one with FileNo 4.
    rs.SetField(u"FileCnt", FieldValue());
    rs.Update();
    for (int row = 1; row <= 2; ++row) {
        rs.AddNew();
        rs.SetField(u"PictureID", FieldValue::Int(category));
        rs.SetField(u"FileNo", FieldValue::Int(number));
        rs.SetField(u"who_main", FieldValue::Text(QString::number(row)));
        rs.Update();
    }
    // Without reading the rows anew in their order, the next search could land on the old first
    // row and put the count back there.
    rs.Requery();
    rs.FindFirst(QStringLiteral("PictureID = %1").arg(category));
    rs.Edit();
    rs.SetField(u"FileCnt", FieldValue::Int(4));
    rs.Update();
    // An exception thrown earlier skips this line, and the failure test relies on the uncommitted
    // work, the cleared count included, then being undone.
    transaction.Commit();
}

TEST(Transactions, AFailureInsideAMultiRowWriteLeavesTheFileAsItWas) {
    QTemporaryDir dir;
    const QString path = BuildStandardDatabase(dir, false);
    FailInsertsOf(path, 4);
    const QByteArray before = ReadFileBytes(path);
    auto control = OpenControl(path);
    int repositions = 0;
    QObject::connect(control.get(), &DataControl::Reposition, [&] { ++repositions; });
    try {
        // Part number 4 matches the trigger, so the first inserted row fails after FileCnt has
        // already been cleared. The rollback thus has a finished edit to undo, which the check for
        // a count of 3 below looks at.
        RegisterPart(*control, 3, 4);
        FAIL() << "the injected failure did not surface";
    } catch (const DataError& error) {
        EXPECT_EQ(error.kind(), DataError::Kind::Engine);
    }
    // The rollback read the table anew: no row of the failed write is left in the keyset.
    EXPECT_EQ(control->Recordset().RecordCount(), 13);
    EXPECT_EQ(control->Recordset().AbsolutePosition(), 0);
    EXPECT_GT(repositions, 0);
    control->Recordset().FindFirst(QStringLiteral("PictureID = 3"));
    EXPECT_EQ(control->Recordset().Field(u"FileCnt").ToInt16(), 3);
    control->Close();
    EXPECT_EQ(ReadFileBytes(path), before);
}

TEST(Transactions, ACommittedWriteIsThereForTheNextReader) {
    QTemporaryDir dir;
    const QString path = BuildStandardDatabase(dir, false);
    auto control = OpenControl(path);
    RegisterPart(*control, 3, 4);
    control->Close();
    auto reader = OpenControl(path, kByCategory, true);
    Recordset& rs = reader->Recordset();
    rs.FindFirst(QStringLiteral("PictureID = 3"));
    EXPECT_EQ(rs.Field(u"FileNo").ToInt16(), 4);
    EXPECT_EQ(rs.Field(u"FileCnt").ToInt16(), 4);
    rs.FindFirst(QStringLiteral("PictureID = 3 and FileNo = 5"));
    EXPECT_TRUE(rs.Field(u"FileCnt").IsNull());
}

TEST(Transactions, OneTransactionAtATimeAndNoneWhileClosed) {
    QTemporaryDir dir;
    auto control = OpenControl(BuildStandardDatabase(dir, false));
    control->BeginTrans();
    // The refused second call must leave the first transaction open, because the commit that
    // follows has to succeed.
    EXPECT_THROW(control->BeginTrans(), DataError);
    control->CommitTrans();
    DataControl closed{common::PartsSchema()};
    EXPECT_THROW(closed.BeginTrans(), DataError);
}

TEST(Compaction, WritesAUsableCopyAndKeepsTheSource) {
    QTemporaryDir dir;
    const QString source = BuildStandardDatabase(dir);
    {
        auto control = OpenControl(source);
        control->Recordset().FindFirst(QStringLiteral("PictureID = 9"));
        for (int i = 0; i < 6; ++i) {
            // The position must be moved off the deleted row before the next deletion. Six rounds
            // take the 13 rows down to the 7 expected in the copy.
            control->Recordset().Delete();
            control->Recordset().Move(1);
        }
    }
    const QByteArray before = ReadFileBytes(source);
    const QString target = dir.filePath(QStringLiteral("tmp.mdb"));
    ASSERT_EQ(CompactDatabase(source, target, common::PartsSchema()).error, QString());
    EXPECT_EQ(ReadFileBytes(source), before);
    auto copy = OpenControl(target, kByCategory, true);
    EXPECT_EQ(copy->Recordset().RecordCount(), 7);
    copy->Recordset().MoveLast();
    EXPECT_EQ(copy->Recordset().Field(u"FileNo").ToInt16(), 9);
    EXPECT_FALSE(copy->Recordset().Field(u"photo_main").ToBytes().isEmpty());
}

TEST(Compaction, AFailedCopyLeavesTheSourceAndNoTarget) {
    QTemporaryDir dir;
    const QString source = BuildStandardDatabase(dir, false);
    const QByteArray before = ReadFileBytes(source);
    const QString existing = dir.filePath(QStringLiteral("tmp.mdb"));
    // This file plays two parts: a target that must not be overwritten, and a source that is no
    // database.
    WriteFileBytes(existing, "left over");
    const struct {
        const char* name;
        QString source;
        QString target;
    } cases[] = {
        {"unwritable folder", source, dir.filePath(QStringLiteral("missing/tmp.mdb"))},
        {"existing target", source, existing},
        {"source not a database", existing, dir.filePath(QStringLiteral("other.mdb"))},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(CompactDatabase(c.source, c.target, common::PartsSchema()).error.isEmpty()) << c.name;
        EXPECT_EQ(ReadFileBytes(source), before) << c.name;
    }
    EXPECT_EQ(ReadFileBytes(existing), QByteArray("left over"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("other.mdb"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("missing/tmp.mdb"))));
}

} // namespace
