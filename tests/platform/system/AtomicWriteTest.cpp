#include "platform/system/TextFile.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

using testing_support::ReadFileBytes;

// A write that the disk refuses, small enough to sit in the write buffer until the end or
// larger than it: the old file stays whole, no temporary file is left, the failure is told.
TEST(AtomicWriteTest, FullDiskKeepsTheOldFileAndReportsTheFailure) {
    for (const qsizetype size : {qsizetype(616), qsizetype(100000)}) {
        QTemporaryDir dir;
        const QString path = dir.filePath("Zuruda.sav");
        ASSERT_TRUE(WriteFileAtomically(path, "old content"));
        QString error;
        bool written = true;
        {
            testing_support::FileSizeLimit full(64);
            written = WriteFileAtomically(path, QByteArray(size, 'n'), &error);
        }
        EXPECT_FALSE(written) << size;
        EXPECT_FALSE(error.isEmpty()) << size;
        EXPECT_EQ(ReadFileBytes(path), "old content") << size;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Zuruda.sav"}) << size;
    }
}

TEST(AtomicWriteTest, ReplacesTheWholeFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.txt");
    ASSERT_TRUE(WriteFileAtomically(path, "a longer old content"));
    ASSERT_TRUE(WriteFileAtomically(path, "new"));
    EXPECT_EQ(ReadFileBytes(path), "new");
    QString error;
    EXPECT_FALSE(WriteFileAtomically(dir.filePath("missing/a.txt"), "x", &error));
    EXPECT_FALSE(error.isEmpty());
}
