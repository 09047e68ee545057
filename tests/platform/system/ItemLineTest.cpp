/*
 * Checks that a line of comma-separated items (quoted text, whole numbers, #TRUE# and #FALSE#)
 * parses to typed values and formats back to the same line, and that Shift-JIS text files keep
 * their lines.
 */
#include "platform/system/ItemLine.h"
#include "platform/system/TextFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

TEST(ItemLineTest, ParsesEveryKindOfItem) {
    const Result<std::vector<LineItem>> parsed =
        ParseItemLine(QStringLiteral("\"a,b\",12,\"\",-7,#TRUE#,#FALSE#,\"x\"y\""));
    ASSERT_TRUE(parsed.ok()) << parsed.Error().toStdString();
    const std::vector<LineItem>& items = parsed.Value();
    // The comma inside "a,b" splits nothing, so there are seven items, not eight; the indexing
    // below relies on this count.
    ASSERT_EQ(items.size(), 7u);
    EXPECT_EQ(std::get<QString>(items[0]), "a,b");
    EXPECT_EQ(std::get<int64_t>(items[1]), 12);
    EXPECT_EQ(std::get<QString>(items[2]), "");
    EXPECT_EQ(std::get<int64_t>(items[3]), -7);
    EXPECT_TRUE(std::get<bool>(items[4]));
    EXPECT_FALSE(std::get<bool>(items[5]));
    // The inner quote is followed by y, not by a comma or the line's end, and stays in the text.
    EXPECT_EQ(std::get<QString>(items[6]), "x\"y");
}

TEST(ItemLineTest, FormatAndParseRoundTrip) {
    const std::vector<LineItem> items{QStringLiteral("似顔絵, ｶﾀｶﾅ"),
                                      int64_t{0},
                                      QString(),
                                      int64_t{-32768},
                                      true,
                                      false,
                                      int64_t{16777215}};
    const QString line = FormatItemLine(items);
    EXPECT_EQ(line, QStringLiteral("\"似顔絵, ｶﾀｶﾅ\",0,\"\",-32768,#TRUE#,#FALSE#,16777215"));
    const Result<std::vector<LineItem>> back = ParseItemLine(line);
    ASSERT_TRUE(back.ok());
    // The null QString comes back from "" as empty text, which Qt compares as equal.
    EXPECT_EQ(back.Value(), items);
}

TEST(ItemLineTest, MalformedLinesAreErrorsNotCrashes) {
    // An empty line is an error, not an empty list; the last number exceeds 64 bits.
    for (const char* bad :
         {"", ",", "1,", "\"open", "12x", "#TRUE", "1,,2", "+5", " 1", "99999999999999999999999"}) {
        EXPECT_FALSE(ParseItemLine(QString::fromUtf8(bad)).ok()) << bad;
    }
}

TEST(TextFileTest, ShiftJisLinesRoundTripWithCrLf) {
    QTemporaryDir dir;
    const QString path = dir.filePath("lines.txt");
    // ① and 髙 lie outside JIS X 0208, so a strict Shift-JIS table would lose them.
    const QStringList lines{QStringLiteral("～①髙"), QStringLiteral("ﾃﾞｰﾀ"), QString()};
    ASSERT_TRUE(WriteShiftJisLines(path, lines).ok());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The empty last line gets its own CR LF, hence two in a row.
    EXPECT_TRUE(file.readAll().endsWith("\r\n\r\n"));
    EXPECT_EQ(ReadShiftJisLines(path).ValueOr({}), lines);
    EXPECT_FALSE(ReadShiftJisLines(dir.filePath("missing.txt")).ok());
}
