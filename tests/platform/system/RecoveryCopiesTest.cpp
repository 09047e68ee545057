/*
 * Exercises the folders that keep copies of a user's work for the next start. PathFor picks a path
 * in the run's own folder under the root, Seal closes that folder, and TakeUnnamedRecoveries then
 * lists it a single time. The tests write only to temporary folders.
 */
#include "platform/system/RecoveryCopies.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// ASSERT_TRUE leaves only this helper, so the calling test runs on after a failure. An empty path,
// which callers pass when PathFor fails, cannot be opened and so fails here.
void Touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

} // namespace

TEST(RecoveryCopiesTest, RootIsInTheUsersStateFolder) {
    const QByteArray saved = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", "/somewhere/state");
    EXPECT_EQ(RecoveryRoot("pelmora"), "/somewhere/state/pelmora/recovery");
    for (const char* ignored : {"", "relative/state"}) {
        qputenv("XDG_STATE_HOME", ignored);
        EXPECT_EQ(RecoveryRoot("pelmora"), QDir::homePath() + "/.local/state/pelmora/recovery") << ignored;
    }
    // If the variable was unset, it comes back empty, which RecoveryRoot treats the same way, as
    // the loop shows.
    qputenv("XDG_STATE_HOME", saved);
}

// One folder per end, made only when a copy is placed; names already taken get a number; the
// next start is told of each sealed folder once.
TEST(RecoveryCopiesTest, EachEndKeepsItsCopiesInAFolderNamedOnceAtTheNextStart) {
    QTemporaryDir dir;
    const QString root = dir.filePath("state/pelmora/recovery");
    RecoveryCopies nothing(root);
    EXPECT_TRUE(nothing.Seal().ok());
    EXPECT_FALSE(QFileInfo::exists(root));

    RecoveryCopies first(root);
    const QString face = first.PathFor("/home/user/face.kzt").ValueOr({});
    ASSERT_FALSE(face.isEmpty());
    EXPECT_EQ(QFileInfo(face).fileName(), "face.kzt");
    EXPECT_EQ(QFileInfo(face).path(), first.Folder());
    EXPECT_EQ(QFileInfo(first.Folder()).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0)
        << "the user's work is private";
    Touch(face);
    // Only the file name counts, so this clashes with the copy of /home/user/face.kzt; the number
    // goes before the extension.
    const QString second = first.PathFor("face.kzt").ValueOr({});
    EXPECT_EQ(QFileInfo(second).fileName(), "face (2).kzt");
    Touch(second);
    EXPECT_EQ(QFileInfo(first.PathFor("face.kzt").ValueOr({})).fileName(), "face (3).kzt");
    Touch(first.PathFor("README").ValueOr({}));
    EXPECT_TRUE(QFileInfo::exists(first.Folder() + "/README"));
    EXPECT_EQ(QFileInfo(first.PathFor("README").ValueOr({})).fileName(), "README (2)");
    EXPECT_TRUE(TakeUnnamedRecoveries(root).isEmpty()) << "named before the end sealed it";
    ASSERT_TRUE(first.Seal().ok());

    // The call before Seal must not have used up the folder's one listing.
    EXPECT_EQ(TakeUnnamedRecoveries(root), QStringList{first.Folder()});
    EXPECT_TRUE(TakeUnnamedRecoveries(root).isEmpty());
    EXPECT_TRUE(QFileInfo::exists(face)) << "naming a folder leaves its copies";
}

TEST(RecoveryCopiesTest, AFolderThatCannotBeMadeIsReported) {
    QTemporaryDir dir;
    // A plain file where a parent folder is needed stops the folder's creation even for root, whom
    // permission bits would not stop.
    Touch(dir.filePath("state"));
    RecoveryCopies copies(dir.filePath("state/pelmora/recovery"));
    const Result<QString> path = copies.PathFor("face.kzt");
    EXPECT_FALSE(path.ok());
    EXPECT_TRUE(path.Error().contains(dir.filePath("state/pelmora/recovery"))) << path.Error().toStdString();
    EXPECT_TRUE(copies.Seal().ok());
    EXPECT_TRUE(TakeUnnamedRecoveries(dir.filePath("missing")).isEmpty());
}
