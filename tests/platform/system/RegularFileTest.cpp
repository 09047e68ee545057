#include "platform/system/RegularFile.h"
#include "platform/system/Profile.h"
#include "platform/system/TextFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace platform;

// Nothing but a regular file is read: a FIFO that nobody writes must not hang the reader, a
// folder or a device is no file of ours. A link to a regular file is a regular file.
TEST(RegularFileTest, OnlyRegularFilesAreOpened) {
    QTemporaryDir dir;
    const QString regular = dir.filePath("Zuruda.sav");
    ASSERT_TRUE(WriteShiftJisLines(regular, {"[Option Face]", "Disp=0"}).ok());
    const QString fifo = dir.filePath("fifo");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir.filePath("folder");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString link = dir.filePath("link");
    ASSERT_TRUE(QFile::link(regular, link));

    for (const QString& path : {fifo, folder, QStringLiteral("/dev/null")}) {
        QFile file;
        EXPECT_EQ(OpenRegularFile(file, path).error, NotRegularFileReason()) << path.toStdString();
        EXPECT_FALSE(IsRegularFile(path).ok()) << path.toStdString();
        EXPECT_FALSE(ReadShiftJisLines(path).ok()) << path.toStdString();
        EXPECT_EQ(ProfileReadString(path, "Option Face", "Disp", "999"), "999") << path.toStdString();
    }
    for (const QString& path : {regular, link}) {
        QFile file;
        EXPECT_TRUE(OpenRegularFile(file, path).ok()) << path.toStdString();
        EXPECT_EQ(file.readAll(), "[Option Face]\r\nDisp=0\r\n");
        EXPECT_TRUE(IsRegularFile(path).ok());
    }
    QFile file;
    EXPECT_FALSE(OpenRegularFile(file, dir.filePath("missing")).ok());
}
