/*
 * Checks which files and record sources a data control accepts and what opening does to the file
 * on disk. Files that are no usable database are refused with a particular error kind, and their
 * bytes and directory stay as they were. A control is given a database name and a record source
 * first, and Refresh then does the opening, so that is where the errors appear. The remaining
 * tests cover read-only use, recovery after a writer was killed and switching an open control to
 * another file.
 */
#include "DataFixture.h"
#include "common/PartsSchema.h"

#include "platform/data/Connection.h"
#include "platform/data/DataError.h"
#include "support/InterruptedWrite.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

using namespace platform;
using namespace datatest;

namespace {

// Writes an SQLite file of our own making with raw SQL, as another program might have.
void MakeSqliteFile(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    // sqlite3_open creates the file if it is missing. A failed ASSERT returns from this helper
    // only, so the calling test goes on and fails at its later checks.
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// One file to refuse: name labels the failures, make writes the file at the path it is given, and
// kind is the error that Refresh must raise for it.
struct ForeignFile {
    const char* name;
    std::function<void(const QString&)> make;
    DataError::Kind kind;
};

// Each of the seven files is tried by a writable and by a read-only control, 14 openings in all.
// The kinds draw a line between a file that SQLite cannot read as a database (OpenFailed) and a
// readable database whose people table is absent or unfit (NoUsableTable). An empty file belongs
// to the second group, because SQLite takes a file of zero bytes for a database without tables.
TEST(OpeningADatabase, ForeignAndCorruptFilesAreRefusedAndLeftUnchanged) {
    const ForeignFile files[] = {
        {"a text file", [](const QString& path) { WriteFileBytes(path, "PictureID,FileNo\r\n1,2\r\n"); },
         DataError::Kind::OpenFailed},
        {"an empty file", [](const QString& path) { WriteFileBytes(path, ""); },
         DataError::Kind::NoUsableTable},
        {"a database without people",
         [](const QString& path) {
             MakeSqliteFile(path, "CREATE TABLE other (a INTEGER); INSERT INTO other VALUES (1)");
         },
         DataError::Kind::NoUsableTable},
        {"people without pictures",
         [](const QString& path) {
             // The table has the right name but lacks photo_main and photo_mask, so finding the
             // name alone must not be enough.
             MakeSqliteFile(path,
                            "CREATE TABLE people (PictureID, FileNo, who_main, who_mask, PairFile, X, Y, "
                            "Width, Height, Enable, OptionID1, FileCnt)");
         },
         DataError::Kind::NoUsableTable},
        {"people as a view",
         [](const QString& path) {
             // The view offers every column that the table would, so only the check that people is
             // a real table can refuse it.
             MakeSqliteFile(path,
                            "CREATE TABLE t (PictureID, FileNo, who_main, who_mask, photo_main, photo_mask, "
                            "PairFile, X, Y, Width, Height, Enable, OptionID1, FileCnt);"
                            "CREATE VIEW people AS SELECT * FROM t");
         },
         DataError::Kind::NoUsableTable},
        {"people without row keys",
         [](const QString& path) {
             // All the columns are there, but WITHOUT ROWID leaves the table with no rowid to
             // identify a row by.
             MakeSqliteFile(path, "CREATE TABLE people (PictureID, FileNo, who_main, who_mask, photo_main, "
                                  "photo_mask, PairFile, X, Y, Width, Height, Enable, OptionID1, FileCnt, "
                                  "PRIMARY KEY (PictureID, FileNo, who_main)) WITHOUT ROWID");
         },
         DataError::Kind::NoUsableTable},
        {"a truncated database",
         [](const QString& path) {
             QTemporaryDir source;
             const QString good = BuildStandardDatabase(source);
             // 700 bytes keep the 100-byte SQLite header, so the file still looks like a database
             // at its start and fails only when more of it is read. The source directory is
             // deleted when this lambda returns, so the bytes have to be read before that.
             WriteFileBytes(path, ReadFileBytes(good).left(700));
         },
         DataError::Kind::OpenFailed},
    };
    for (const ForeignFile& file : files) {
        for (bool readOnly : {false, true}) {
            // A new directory for each round keeps leftovers of one opening out of the directory
            // listing checked for the next.
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("Extra.mdb"));
            file.make(path);
            const QByteArray before = ReadFileBytes(path);
            DataControl control{common::PartsSchema()};
            control.SetDatabaseName(path);
            control.SetRecordSource(kByCategory);
            control.SetReadOnly(readOnly);
            try {
                control.Refresh();
                ADD_FAILURE() << "opened " << file.name;
            } catch (const DataError& error) {
                EXPECT_EQ(error.kind(), file.kind) << file.name << ": " << error.what();
            }
            EXPECT_FALSE(control.IsOpen()) << file.name;
            // A failed Refresh leaves no half-open state behind: the control counts as closed and
            // has no recordset to hand out.
            EXPECT_THROW(control.Recordset(), DataError) << file.name;
            EXPECT_EQ(ReadFileBytes(path), before) << file.name;
            // Hidden files are listed too, so a journal or any other side file left by the attempt
            // would fail the comparison.
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Extra.mdb"})
                << file.name;
        }
    }
}

TEST(OpeningADatabase, AMissingFileIsNotCreated) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Zuruda.mdb"));
    try {
        // ReadWrite is the mode that could create the file, as SQLite does when it is opened with
        // its create flag.
        Connection::Open(path, Connection::Mode::ReadWrite, common::PartsSchema());
        FAIL() << "opened a missing file";
    } catch (const DataError& error) {
        EXPECT_EQ(error.kind(), DataError::Kind::OpenFailed);
    }
    EXPECT_FALSE(QFile::exists(path));
}

TEST(OpeningADatabase, AFifoIsRefusedWithoutWaitingForAWriter) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Zuruda.mdb"));
    // Opening a FIFO for reading normally blocks until another process opens it for writing, and
    // here none does. Code that simply opened the path would therefore hang this test instead of
    // failing it.
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    for (const auto mode : {Connection::Mode::ReadOnly, Connection::Mode::ReadWrite}) {
        try {
            Connection::Open(path, mode, common::PartsSchema());
            ADD_FAILURE() << "opened a FIFO";
        } catch (const DataError& error) {
            EXPECT_EQ(error.kind(), DataError::Kind::OpenFailed);
        }
    }
}

TEST(OpeningADatabase, AFileWithExtraColumnsAndOtherLetterCaseIsAccepted) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Extra.mdb"));
    MakeSqliteFile(path,
                   "CREATE TABLE PEOPLE (pictureid INTEGER, fileno INTEGER, WHO_MAIN TEXT, who_mask TEXT, "
                   "photo_main BLOB, photo_mask BLOB, PairFile INTEGER, x INTEGER, y INTEGER, width INTEGER, "
                   "height INTEGER, enable INTEGER, optionid1 INTEGER, filecnt INTEGER, note TEXT);"
                   "INSERT INTO PEOPLE (pictureid, fileno, who_main, x) VALUES (5, 1, 'a', 70000)");
    auto control = OpenControl(path, kByCategory, true);
    EXPECT_EQ(control->Recordset().Field(u"FileNo").ToInt16(), 1);
    // The stored 70000 does not fit 16 bits; ToInt16 gives the nearest limit, 32767, rather than a
    // wrapped number or an error.
    EXPECT_EQ(control->Recordset().Field(u"X").ToInt16(), 32767);
}

// No database is named here, so SetRecordSource itself must judge the text, without waiting for
// Refresh. Letter case and extra spaces do not matter, but anything appended to an accepted text
// does.
TEST(OpeningADatabase, OnlyTheProgramsRecordSourcesAreAccepted) {
    DataControl control{common::PartsSchema()};
    for (const QString& text : {kByCategory, kUserImages, kByNumber,
                                QStringLiteral("select *  from people order by pictureid,fileno,who_main")}) {
        EXPECT_NO_THROW(control.SetRecordSource(text)) << text.toStdString();
    }
    for (const char* text : {"SELECT * FROM people",
                             "SELECT * FROM people ORDER BY PictureID,FileNo,who_main; DROP TABLE people",
                             "SELECT * FROM sqlite_master", ""}) {
        try {
            control.SetRecordSource(QString::fromUtf8(text));
            ADD_FAILURE() << "accepted " << text;
        } catch (const DataError& error) {
            EXPECT_EQ(error.kind(), DataError::Kind::RecordSource);
        }
    }
    // The last accepted text is still set, spelled as it was given: the four refused ones after it
    // changed nothing.
    EXPECT_EQ(control.RecordSource(),
              QStringLiteral("select *  from people order by pictureid,fileno,who_main"));
}

TEST(OpeningADatabase, AReadOnlyControlNeverWrites) {
    QTemporaryDir dir;
    const QString path = BuildStandardDatabase(dir, false);
    const QByteArray before = ReadFileBytes(path);
    auto control = OpenControl(path, kByCategory, true);
    Recordset& rs = control->Recordset();
    // The refusal comes at the start of each write, at Edit or AddNew, not later at Update when
    // values would already be pending.
    for (const auto& write :
         std::vector<std::function<void()>>{[&] { rs.Edit(); }, [&] { rs.AddNew(); }, [&] { rs.Delete(); }}) {
        try {
            write();
            ADD_FAILURE() << "a read-only recordset accepted a write";
        } catch (const DataError& error) {
            EXPECT_EQ(error.kind(), DataError::Kind::ReadOnly);
        }
    }
    rs.MoveLast();
    rs.FindFirst(QStringLiteral("PictureID = 3"));
    control->Close();
    // The bytes are compared after Close, so a write made while closing would be noticed as well.
    EXPECT_EQ(ReadFileBytes(path), before);
}

// A writer killed mid-transaction leaves a hot journal and pages of its unfinished change in
// the file: both kinds of control roll the change back and then read the file as it was.
TEST(OpeningADatabase, AnInterruptedWriteIsRolledBackBeforeTheFileIsRead) {
    for (bool readOnly : {true, false}) {
        QTemporaryDir dir;
        const QString path = BuildStandardDatabase(dir);
        const QByteArray before = ReadFileBytes(path);
        ASSERT_TRUE(testing_support::KillWriterMidTransaction(
            path, "UPDATE people SET X = X + 100, photo_main = zeroblob(20000)"));
        // Without this check the test could pass for nothing: if the killed writer had not yet put
        // pages into the file, there would be no change to roll back.
        ASSERT_NE(ReadFileBytes(path), before) << "the writer changed nothing in the file";

        auto control = OpenControl(path, kByCategory, readOnly);
        Recordset& rs = control->Recordset();
        EXPECT_EQ(rs.RecordCount(), 13);
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            // An unfinished change that was left in place would show here: a row with X = 0 would
            // read 100 and fail.
            EXPECT_LT(rs.Field(u"X").ToInt16(), 100) << readOnly;
        }
        // The journal must be gone after a read-only opening too, so that mode still has to carry
        // out the rollback on disk.
        EXPECT_FALSE(QFile::exists(path + "-journal")) << readOnly;
    }
}

TEST(OpeningADatabase, RefreshOpensTheFileNowNamed) {
    QTemporaryDir first;
    QTemporaryDir second;
    auto control = OpenControl(BuildStandardDatabase(first, false));
    const QString other = second.filePath(QStringLiteral("Photo.mdb"));
    BuildDatabase(other, PartRows({{2, 1, 1}, {2, 2, 1}}, false));
    // Row 12 does not exist in the second file, which has two rows, so Refresh must not carry the
    // old position over.
    control->Recordset().MoveLast();
    control->SetDatabaseName(other);
    control->Refresh();
    EXPECT_EQ(control->Recordset().RecordCount(), 2);
    EXPECT_EQ(control->Recordset().AbsolutePosition(), 0);
}

} // namespace
