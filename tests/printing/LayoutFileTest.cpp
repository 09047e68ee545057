#include "platform/system/ShiftJis.h"
#include "printing/PrintLayoutFile.h"
#include "support/FileBytes.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace printing {
namespace {

using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;

PrintLayout Card() {
    return {QStringLiteral("Card"), "10", "5", "0", "0", "3", "3", "2", "2"};
}

class LayoutFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("PRTSET.DFT"));
};

TEST_F(LayoutFileTest, WritesQuotedFieldsInShiftJisWithCrLfAndReadsThemBack) {
    PrintLayoutTable table;
    table.PrintLayouts[1] = Card();
    table.PrintLayouts[2] = {QStringLiteral("はがき,ﾀﾃ"), " 5", "5.0", "100", "148", "0", "0", "1", "1"};
    table.PrintLayoutCount = 2;
    ASSERT_TRUE(WriteLayoutFile(path, table));

    const QByteArray bytes = ReadFileBytes(path);
    EXPECT_TRUE(bytes.startsWith("\"Card\",\"10\",\"5\",\"0\",\"0\",\"3\",\"3\",\"2\",\"2\"\r\n"));
    EXPECT_EQ(platform::DecodeShiftJis(bytes).value_or(QString()),
              QStringLiteral("\"Card\",\"10\",\"5\",\"0\",\"0\",\"3\",\"3\",\"2\",\"2\"\r\n"
                             "\"はがき,ﾀﾃ\",\" 5\",\"5.0\",\"100\",\"148\",\"0\",\"0\",\"1\",\"1\"\r\n"));
    EXPECT_TRUE(bytes.contains("\xb1\xbd"
                               "\x81\x41") == false); // no UTF-8 fallback: real Shift-JIS
    EXPECT_TRUE(bytes.contains("\xc0\xc3"));          // half-width katakana are single bytes

    PrintLayoutTable read;
    EXPECT_TRUE(ReadLayoutFile(path, read).isEmpty());
    EXPECT_EQ(read.PrintLayoutCount, 2);
    EXPECT_EQ(read.PrintLayouts[1], table.PrintLayouts[1]);
    EXPECT_EQ(read.PrintLayouts[2], table.PrintLayouts[2]); // comma in the name and texts as typed
}

TEST_F(LayoutFileTest, SavingSkipsUnnamedSlotsAndAnEmptyTableWritesAnEmptyFile) {
    PrintLayoutTable table;
    table.PrintLayouts[1] = Card();
    table.PrintLayouts[1].LayoutName.clear();
    table.PrintLayouts[3] = Card(); // written whatever the count says
    ASSERT_TRUE(WriteLayoutFile(path, table));
    EXPECT_EQ(ReadFileBytes(path),
              QByteArray("\"Card\",\"10\",\"5\",\"0\",\"0\",\"3\",\"3\",\"2\",\"2\"\r\n"));

    ASSERT_TRUE(WriteLayoutFile(path, PrintLayoutTable{}));
    EXPECT_TRUE(ReadFileBytes(path).isEmpty());
    PrintLayoutTable read;
    EXPECT_TRUE(ReadLayoutFile(path, read).isEmpty());
    EXPECT_EQ(read.PrintLayoutCount, 0);
}

TEST_F(LayoutFileTest, AnUnnamedLineIsReadAndCounted) {
    WriteFileBytes(path, "\"\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\"\r\n" +
                             LayoutLine(Card()).toLatin1() + "\r\n");
    PrintLayoutTable read;
    EXPECT_TRUE(ReadLayoutFile(path, read).isEmpty());
    EXPECT_EQ(read.PrintLayoutCount, 2);
    EXPECT_EQ(read.PrintLayouts[1].LayoutName, QString());
    EXPECT_EQ(read.PrintLayouts[1].Cols, QStringLiteral("8"));
}

TEST_F(LayoutFileTest, MalformedLinesAreReportedAndLeftOut) {
    WriteFileBytes(path, "\"A\",\"1\",\"2\"\r\n"                                           // too few fields
                         "\"B\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\"\r\n" // too many
                         "\"C\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\r\n"               // open quote
                         "\"D\",10,5,0,0,3,3,2,2\r\n" // plain numbers pass
                         "\"E\",#TRUE#,5,0,0,3,3,2,2\r\n");
    PrintLayoutTable read;
    const QStringList problems = ReadLayoutFile(path, read);
    EXPECT_EQ(problems.size(), 4);
    EXPECT_TRUE(problems.first().startsWith(QStringLiteral("1 行目")));
    ASSERT_EQ(read.PrintLayoutCount, 1);
    EXPECT_EQ(read.PrintLayouts[1], (PrintLayout{"D", "10", "5", "0", "0", "3", "3", "2", "2"}));
}

TEST_F(LayoutFileTest, AtMostFiftyLayoutsAreRead) {
    QByteArray bytes;
    for (int i = 1; i <= 52; ++i) {
        PrintLayout layout = Card();
        layout.LayoutName = QString::number(i);
        bytes += LayoutLine(layout).toLatin1() + "\r\n";
    }
    WriteFileBytes(path, bytes);
    PrintLayoutTable read;
    EXPECT_EQ(ReadLayoutFile(path, read).size(), 2);
    EXPECT_EQ(read.PrintLayoutCount, 50);
    EXPECT_EQ(read.PrintLayouts[50].LayoutName, QStringLiteral("50"));
}

TEST_F(LayoutFileTest, AMissingOrBrokenFileLeavesAnEmptyTable) {
    PrintLayoutTable read;
    read.PrintLayouts[7] = Card(); // stale slots must not survive into the next save
    read.PrintLayoutCount = 7;
    EXPECT_EQ(ReadLayoutFile(path, read).size(), 1);
    EXPECT_EQ(read.PrintLayoutCount, 0);
    EXPECT_EQ(read.PrintLayouts[7], PrintLayout{});

    WriteFileBytes(path, QByteArray("\x81\x7f\xff", 3)); // not Shift-JIS
    EXPECT_EQ(ReadLayoutFile(path, read).size(), 1);
    EXPECT_EQ(read.PrintLayoutCount, 0);
}

} // namespace
} // namespace printing
