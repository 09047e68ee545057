#include "PartsFixture.h"

#include "common/PartsTable.h"
#include "partsmgr/DatabaseCompaction.h"
#include "platform/system/FileErrorText.h"
#include "support/FileBytes.h"
#include "support/InterruptedWrite.h"
#include "support/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace partsmgrtest;

namespace {

TEST(Compaction, ReplacesTheDatabaseAndDeletesAnOldCopyFirst) {
    QTemporaryDir dir;
    Build(dir.filePath(QStringLiteral("Zuruda.mdb")), Rows({{3, 1}, {3, 2}}));
    QFile stale(dir.filePath(QStringLiteral("tmp.mdb")));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("left from before");
    stale.close();

    EXPECT_EQ(partsmgr::CompactPartsDatabase(dir.path()).error, QString());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("tmp.mdb"))));
    EXPECT_EQ(PartsOf(dir.filePath(QStringLiteral("Zuruda.mdb")), 3), (std::vector<int>{1, 2}));
}

TEST(Compaction, FindsTheDatabaseInAnyLetterCase) {
    QTemporaryDir dir;
    Build(dir.filePath(QStringLiteral("ZURUDA.MDB")), Rows({{3, 1}}));

    EXPECT_EQ(partsmgr::CompactPartsDatabase(dir.path()).error, QString());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("ZURUDA.MDB")});
    EXPECT_EQ(PartsOf(dir.filePath(QStringLiteral("ZURUDA.MDB")), 3), (std::vector<int>{1}));
}

// A database reached through a link is compacted where it lies, and the link stays a link.
TEST(Compaction, ReplacesTheFileALinkLeadsTo) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("store")));
    const QString real = dir.filePath(QStringLiteral("store/parts.mdb"));
    Build(real, Rows({{3, 1}, {3, 2}}));
    const QString link = dir.filePath(QStringLiteral("Zuruda.mdb"));
    ASSERT_TRUE(QFile::link(real, link));

    EXPECT_EQ(partsmgr::CompactPartsDatabase(dir.path()).error, QString());
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), real);
    EXPECT_EQ(PartsOf(real, 3), (std::vector<int>{1, 2}));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("tmp.mdb"))));
}

TEST(Compaction, KeepsTheOriginalWhenTheCopyFails) {
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("Zuruda.mdb"));
    Build(database, Rows({{3, 1}}));
    QFile file(database);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    // A folder named like the copy cannot be deleted as a file, so no copy can be written.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("tmp.mdb/inside")));
    EXPECT_NE(partsmgr::CompactPartsDatabase(dir.path()).error, QString());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    file.close();

    // A damaged database is not replaced by anything.
    QDir(dir.filePath(QStringLiteral("tmp.mdb"))).removeRecursively();
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("not a database");
    file.close();
    EXPECT_NE(partsmgr::CompactPartsDatabase(dir.path()).error, QString());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("not a database"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("tmp.mdb"))));
}

// A folder that may not be written holds no copy: the cause is told as such, and the database
// stays. Run as another user, since root writes whatever the permissions say.
TEST(Compaction, AFolderThatCannotBeWrittenIsTold) {
    if (!testing_support::CanRunUnprivileged()) {
        GTEST_SKIP() << "no user here for whom file permissions hold (root cannot become nobody)";
    }
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("Zuruda.mdb"));
    Build(database, Rows({{3, 1}}));
    const QByteArray before = testing_support::ReadFileBytes(database);
    ASSERT_TRUE(QFile::setPermissions(database, QFileDevice::Permissions(0x6666)));
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x5555)));
    const std::optional<QString> error =
        testing_support::RunUnprivileged([&] { return partsmgr::CompactPartsDatabase(dir.path()).error; });
    QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7700));
    EXPECT_EQ(error,
              dir.path() + QStringLiteral(": ") +
                  platform::FileProblemText(platform::FileProblem::FolderReadOnly) + QStringLiteral(" (") +
                  platform::FileProblemText(platform::FileProblem::AccessDenied) + QStringLiteral(")"));
    EXPECT_EQ(testing_support::ReadFileBytes(database), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Zuruda.mdb"});
}

// A deletion killed mid-transaction: the compaction rolls it back and copies the database as
// it was. A journal left beside an old copy is no part of the new one.
TEST(Compaction, RollsAnInterruptedDeletionBackFirst) {
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("Zuruda.mdb"));
    Build(database, Rows({{3, 1}, {3, 2}, {3, 3}}));
    ASSERT_TRUE(testing_support::KillWriterMidTransaction(
        database, "DELETE FROM people WHERE FileNo = 2; UPDATE people SET photo_main = zeroblob(30000)"));
    QFile::copy(database + "-journal", dir.filePath(QStringLiteral("tmp.mdb-journal")));
    QFile stale(dir.filePath(QStringLiteral("tmp.mdb")));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("left from before");
    stale.close();

    EXPECT_EQ(partsmgr::CompactPartsDatabase(dir.path()).error, QString());
    EXPECT_EQ(PartsOf(database, 3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Zuruda.mdb"});
}

} // namespace
