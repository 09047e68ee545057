/*
 * Checks the layout file from both sides: tables are written and compared byte for byte, and
 * hand-made bytes are read and compared as tables. A layout is nine comma-separated fields, the
 * name and eight texts, kept as typed and not as numbers. Reading returns a list of problems and
 * sets WholeFileRead in the table; writing looks at that flag, so a table from a partly read file
 * cannot replace the file. Slots count from 1.
 */
#include "platform/system/ShiftJis.h"
#include "printing/PrintLayoutFile.h"
#include "support/FileBytes.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace printing {
namespace {

using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;

// A plain layout whose texts are all ASCII, so tests may turn its LayoutLine into bytes with
// toLatin1 and get the same bytes as Shift-JIS.
PrintLayout Card() {
    return {QStringLiteral("Card"), "10", "5", "0", "0", "3", "3", "2", "2"};
}

// GoogleTest builds a new fixture for each test, so each starts in an empty folder and the file
// does not exist until the test writes it.
class LayoutFileTest : public ::testing::Test {
protected:
    // Must stay above path, whose initializer uses it: members are initialized in the order of
    // declaration.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("PRTSET.DFT"));
};

// The second layout holds what a careless writer or reader would change: a comma inside the name,
// a leading blank in " 5" and the decimals of "5.0". They must come back unaltered.
TEST_F(LayoutFileTest, WritesQuotedFieldsInShiftJisWithCrLfAndReadsThemBack) {
    PrintLayoutTable table;
    table.PrintLayouts[1] = Card();
    table.PrintLayouts[2] = {QStringLiteral("はがき,ﾀﾃ"), " 5", "5.0", "100", "148", "0", "0", "1", "1"};
    table.PrintLayoutCount = 2;
    ASSERT_TRUE(WriteLayoutFile(path, table).ok());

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

// The count stays 0 here, so the writer must go by the names in the slots: slot 1 has none and is
// left out, slot 3 has one and becomes the only line.
TEST_F(LayoutFileTest, SavingSkipsUnnamedSlotsAndAnEmptyTableWritesAnEmptyFile) {
    PrintLayoutTable table;
    table.PrintLayouts[1] = Card();
    table.PrintLayouts[1].LayoutName.clear();
    table.PrintLayouts[3] = Card(); // written whatever the count says
    ASSERT_TRUE(WriteLayoutFile(path, table).ok());
    EXPECT_EQ(ReadFileBytes(path),
              QByteArray("\"Card\",\"10\",\"5\",\"0\",\"0\",\"3\",\"3\",\"2\",\"2\"\r\n"));

    ASSERT_TRUE(WriteLayoutFile(path, PrintLayoutTable{}).ok());
    EXPECT_TRUE(ReadFileBytes(path).isEmpty());
    // An empty file is a valid table of no layouts, not a failure: no problem is told.
    PrintLayoutTable read;
    EXPECT_TRUE(ReadLayoutFile(path, read).isEmpty());
    EXPECT_EQ(read.PrintLayoutCount, 0);
}

// Reading differs from saving here: a line with an empty name takes slot 1 and counts, so the
// named line after it lands in slot 2. Cols is the ninth and last field, hence "8".
TEST_F(LayoutFileTest, AnUnnamedLineIsReadAndCounted) {
    WriteFileBytes(path, "\"\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\"\r\n" +
                             LayoutLine(Card()).toLatin1() + "\r\n");
    PrintLayoutTable read;
    EXPECT_TRUE(ReadLayoutFile(path, read).isEmpty());
    EXPECT_EQ(read.PrintLayoutCount, 2);
    EXPECT_EQ(read.PrintLayouts[1].LayoutName, QString());
    EXPECT_EQ(read.PrintLayouts[1].Cols, QStringLiteral("8"));
}

// The file is read nine fields to a layout, whatever the line breaks, as any sequential
// reader of the format reads it; what cannot be read that way is told by its line, and then the
// table says that the file was not read whole.
struct ReadCase {
    const char* name;
    QByteArray bytes;
    // Expected slots from 1 up to the count, without gaps.
    std::vector<PrintLayout> layouts;
    // Expected messages in their order; an empty list also means that WholeFileRead must be true.
    QStringList problems;
};

// The default values match the "1,2,0,0,0,0,1,1" that most cases write after the name, so a case
// spells out only values that differ.
PrintLayout Named(const char* name,
                  std::array<const char*, 8> values = {"1", "2", "0", "0", "0", "0", "1", "1"}) {
    return {QString::fromUtf8(name),
            values[0],
            values[1],
            values[2],
            values[3],
            values[4],
            values[5],
            values[6],
            values[7]};
}

TEST_F(LayoutFileTest, ReadsNineFieldsToALayoutWhateverTheLineBreaks) {
    const QByteArray card = LayoutLine(Card()).toLatin1() + "\r\n";
    const std::vector<ReadCase> cases = {
        {"unquoted", "Unq,3,4,0,0,0,0,1,1\r\n", {Named("Unq", {"3", "4", "0", "0", "0", "0", "1", "1"})}, {}},
        {"over two lines",
         "\"Split\",\"1\"\r\n\"2\",\"0\",\"0\",\"0\",\"0\",\"1\",\"1\"\r\n" + card,
         {Named("Split"), Card()},
         {}},
        {"two on one line", "A,1,2,0,0,0,0,1,1,B,1,2,0,0,0,0,1,1", {Named("A"), Named("B")}, {}},
        {"blanks",
         "  \"A\" ,  1 ,2\t,\" 0 \",0,0,0,1,1  \r\nB C , 1,2,0,0,0,0,1,1 xyz\r\n",
         {Named("A", {"1", "2", " 0 ", "0", "0", "0", "1", "1"}),
          Named("B C", {"1", "2", "0", "0", "0", "0", "1", "1 xyz"})},
         {}},
        {"LF, CR, no end",
         "A,1,2,0,0,0,0,1,1\nB,1,2,0,0,0,0,1,1\rC,1,2,0,0,0,0,1,1",
         {Named("A"), Named("B"), Named("C")},
         {}},
        {"empty fields",
         "\"E\",,\"\",0,0,0,0,1,1\r\n\"F\",1,2,3,4,5,6,7,\r\n" + card,
         {Named("E", {"", "", "0", "0", "0", "0", "1", "1"}),
          Named("F", {"1", "2", "3", "4", "5", "6", "7", ""}), Card()},
         {}},
        {"blank lines",
         "\r\n \r\nA,1,2,0,0,0,0,1,1\r\n\r\n\t\r\nB,1,2,0,0,0,0,1,1\r\n\r\n\r\n",
         {Named("A"), Named("B")},
         {}},
        {"quoted text",
         "\"a,b\r\nc\",#TRUE#,2,0,0,0,0,1,1\r\n",
         {Named("a,b\r\nc", {"#TRUE#", "2", "0", "0", "0", "0", "1", "1"})},
         {}},
        {"empty file", "", {}, {}},
        {"too few",
         "A,1,2,0,0,0,0,1,1\r\n\"B\",\"1\",\"2\"\r\n",
         {Named("A")},
         {QStringLiteral("2 行目からの用紙設定は項目が 3 個で終わっています (9 個のはずです)")}},
        {"line numbers after a split layout",
         "\"S\",\"1\"\r\n\"2\",0,0,0,0,1,1\r\nB,1\r\n",
         {Named("S")},
         {QStringLiteral("3 行目からの用紙設定は項目が 2 個で終わっています (9 個のはずです)")}},
        {"too many",
         "A,1,2,0,0,0,0,1,1,X\r\nB,1,2,0,0,0,0,1,1\r\n",
         {Named("A"), Named("X", {"B", "1", "2", "0", "0", "0", "0", "1"})},
         {QStringLiteral("2 行目からの用紙設定は項目が 1 個で終わっています (9 個のはずです)")}},
        {"open quote",
         "A,1,2,0,0,0,0,1,1\r\n\"C\",\"1\",\"2\r\n",
         {Named("A")},
         {QStringLiteral("2 行目の引用符が閉じていません"),
          QStringLiteral("2 行目からの用紙設定は項目が 2 個で終わっています (9 個のはずです)")}},
        {"garbage after a quote",
         "\"A\",\"1\",\"2\",\"0\",\"0\",\"0\",\"0\",\"1\",\"1\" xyz\r\n",
         {Named("A")},
         {QStringLiteral("1 行目の引用符の後の「xyz」は項目ではありません")}},
    };
    for (const ReadCase& c : cases) {
        WriteFileBytes(path, c.bytes);
        PrintLayoutTable read;
        EXPECT_EQ(ReadLayoutFile(path, read), c.problems) << c.name;
        EXPECT_EQ(read.WholeFileRead, c.problems.isEmpty()) << c.name;
        // Slot 0 is not part of the table, so the compared range starts at slot 1 and runs for
        // PrintLayoutCount entries.
        EXPECT_EQ(std::vector<PrintLayout>(read.PrintLayouts.begin() + 1,
                                           read.PrintLayouts.begin() + 1 + read.PrintLayoutCount),
                  c.layouts)
            << c.name;
    }
}

// A table that was not read from the whole file is never written over it.
TEST_F(LayoutFileTest, AFileNotReadWholeIsNotRewritten) {
    // B has only two of its nine fields, so the read is not whole.
    const QByteArray bytes = "A,1,2,0,0,0,0,1,1\r\nB,1\r\n";
    WriteFileBytes(path, bytes);
    PrintLayoutTable table;
    ReadLayoutFile(path, table);
    // Gives the table something new to save, so that unchanged bytes prove the refusal and not an
    // equal rewrite.
    table.PrintLayouts[2] = Card();
    const platform::FileResult written = WriteLayoutFile(path, table);
    EXPECT_TRUE(written.error.startsWith(QStringLiteral("読めなかった所が失われるため")))
        << written.error.toStdString();
    EXPECT_EQ(ReadFileBytes(path), bytes);
}

// Text that Shift-JIS cannot hold is never written, as the file could not be read back; the
// failure names the characters and the old file stays.
TEST_F(LayoutFileTest, TextShiftJisCannotHoldIsNotWritten) {
    const QByteArray bytes = LayoutLine(Card()).toLatin1() + "\r\n";
    WriteFileBytes(path, bytes);
    PrintLayoutTable table;
    table.PrintLayouts[1] = Card();
    table.PrintLayouts[2] = Card();
    // Of the three characters Shift-JIS holds only the first, so the message names the other two.
    // The emoji is a surrogate pair in a QString and must be named as one character.
    table.PrintLayouts[2].LayoutName = QStringLiteral("絵😀€");
    const platform::FileResult written = WriteLayoutFile(path, table);
    EXPECT_EQ(written.error, QStringLiteral("Shift-JISで表せない文字 😀€ があります"));
    EXPECT_TRUE(written.writing);
    EXPECT_EQ(ReadFileBytes(path), bytes);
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
    EXPECT_EQ(ReadLayoutFile(path, read),
              QStringList{QStringLiteral("51 行目から先は最大登録数 50 を超えています")});
    EXPECT_EQ(read.PrintLayoutCount, 50);
    EXPECT_EQ(read.PrintLayouts[50].LayoutName, QStringLiteral("50"));
    EXPECT_FALSE(read.WholeFileRead);
}

TEST_F(LayoutFileTest, AMissingOrBrokenFileLeavesAnEmptyTable) {
    PrintLayoutTable read;
    read.PrintLayouts[7] = Card(); // stale slots must not survive into the next save
    read.PrintLayoutCount = 7;
    // The missing file is told as one problem, and the table is emptied all the same: slot 7 and
    // the count of 7 are gone.
    EXPECT_EQ(ReadLayoutFile(path, read).size(), 1);
    EXPECT_EQ(read.PrintLayoutCount, 0);
    EXPECT_EQ(read.PrintLayouts[7], PrintLayout{});
    EXPECT_TRUE(read.WholeFileRead) << "a missing file loses nothing when it is written";

    // A file saved in another encoding keeps all of it: it is not read and not rewritten.
    WriteFileBytes(path, QByteArray("\x81\x7f\xff", 3));
    EXPECT_EQ(ReadLayoutFile(path, read).size(), 1);
    EXPECT_EQ(read.PrintLayoutCount, 0);
    EXPECT_FALSE(read.WholeFileRead);
}

} // namespace
} // namespace printing
