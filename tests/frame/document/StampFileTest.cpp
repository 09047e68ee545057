/*
 * Checks the text format that stores a portrait's stamps beside its document: the file name, the
 * single line and the whole file. FormatStampLine and ParseStampLine are tried against each other,
 * then WriteStampFile and ReadStampFile carry a PortraitState through Shift-JIS bytes on disk.
 * Flags are -1 or 0 in the record and #TRUE# or #FALSE# in the line. Failures come back as results
 * with a reason for the user.
 */
#include "frame/document/StampFile.h"
#include "frame/document/FileMessages.h"
#include "frame/document/StampLine.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/system/TextFile.h"

using namespace frame;

namespace {

// Mixes negative, large and flag values so that a field lost on the way through the line shows.
// The two flags not set here appear as #FALSE# in the line.
StampRecord Shown(const QString& text) {
    StampRecord s;
    s.Text = text;
    s.EffectStyle = 3;
    s.FontName = QStringLiteral("ＭＳ Ｐゴシック");
    s.FontSize = 24;
    s.FontBold = -1;
    s.FontUnderline = -1;
    s.Color1 = 16777215;
    s.Color2 = -1;
    s.Color3 = 255;
    s.DepthX = 2;
    s.DepthY = -2;
    s.EffectValue = 7;
    s.TextWidth = 92;
    s.TextHeight = 24;
    s.TextLeft = -5;
    s.TextTop = 300;
    s.Shown = -1;
    return s;
}

} // namespace

TEST(StampFileTest, StampFileNameFollowsTheDocumentsEnding) {
    EXPECT_EQ(StampFileName("/a/face.kzt"), "/a/face.kzt.kzm");
    EXPECT_EQ(StampFileName("/a/Zuruda.sav"), "/a/Zuruda.sav.sac");
    EXPECT_EQ(StampFileName("/a/FACE.KZT"), "/a/FACE.KZT.kzm");
    EXPECT_EQ(StampFileName("/a/Zuruda.SAV"), "/a/Zuruda.SAV.kzm"); // letter case counts
}

TEST(StampFileTest, LineFormatKeepsCommasAndNegativeNumbers) {
    const StampRecord stamp = Shown(QStringLiteral("ｶﾀｶﾅ,と漢字,"));
    const QString line = FormatStampLine(stamp);
    // Commas in the text are written as they are, inside the quotes, so a reader cannot simply
    // split the line at commas.
    EXPECT_EQ(line, QStringLiteral("\"ｶﾀｶﾅ,と漢字,\",3,\"ＭＳ Ｐゴシック\",24,#TRUE#,#FALSE#,#TRUE#,#FALSE#,"
                                   "16777215,-1,255,2,-2,7,92,24,-5,300,#TRUE#"));
    const platform::Result<StampRecord> read = ParseStampLine(line);
    ASSERT_TRUE(read.ok()) << read.Error().toStdString();
    EXPECT_EQ(read.Value(), stamp);
}

TEST(StampFileTest, QuotesAndLineBreaksCannotBreakTheLine) {
    const StampRecord stamp = Shown(QStringLiteral("He said \"hi\",\r\nthen left\""));
    const platform::Result<StampRecord> read = ParseStampLine(FormatStampLine(stamp));
    ASSERT_TRUE(read.ok()) << read.Error().toStdString();
    // A double quote becomes its full-width form and the CR LF pair becomes one space, so the text
    // read differs from the text saved.
    EXPECT_EQ(read.Value().Text, QStringLiteral("He said ＂hi＂, then left＂"));
    // TextTop stands next to last in the line, so 300 shows that the text did not shift the fields
    // after it.
    EXPECT_EQ(read.Value().TextTop, 300);
}

TEST(StampFileTest, BadLinesAreRefusedAndOutOfRangeNumbersClamped) {
    // In order: an empty line, too few fields, a letter where a number belongs, a text without
    // quotes, and a flag written as 1. The last three have the full 19 fields, so only the one
    // wrong value can cause the refusal.
    for (const char* bad :
         {"", "\"a\",0", "\"a\",x,\"\",0,#FALSE#,#FALSE#,#FALSE#,#FALSE#,0,0,0,0,0,0,0,0,0,0,#FALSE#",
          "0,0,\"\",0,#FALSE#,#FALSE#,#FALSE#,#FALSE#,0,0,0,0,0,0,0,0,0,0,#FALSE#",
          "\"a\",0,\"\",0,#FALSE#,#FALSE#,#FALSE#,#FALSE#,0,0,0,0,0,0,0,0,0,0,1"}) {
        const platform::Result<StampRecord> refused = ParseStampLine(QString::fromUtf8(bad));
        EXPECT_FALSE(refused.ok()) << bad;
        const QString& error = refused.Error();
        EXPECT_FALSE(error.isEmpty()) << bad;
        // What the user reads is Japanese: no English phrase in the reason.
        EXPECT_FALSE(error.contains(QRegularExpression(QStringLiteral("[A-Za-z]+ [A-Za-z]+"))))
            << error.toStdString();
    }
    // Numbers out of range are pulled to the nearest bound instead of refusing the line: style
    // 99999 to 32767, font size -3 and width -7 to 0, left -400 and top -99999 to -5. The colour
    // 9999999999 does not fit 32 bits and still has to parse.
    const platform::Result<StampRecord> clamped = ParseStampLine(
        "\"a\",99999,\"\",-3,#FALSE#,#FALSE#,#FALSE#,#FALSE#,9999999999,0,0,0,0,0,-7,0,-400,-99999,#TRUE#");
    ASSERT_TRUE(clamped.ok()) << clamped.Error().toStdString();
    const StampRecord& read = clamped.Value();
    EXPECT_EQ(read.EffectStyle, 32767);
    EXPECT_EQ(read.FontSize, 0);
    EXPECT_EQ(read.Color1, INT32_MAX);
    EXPECT_EQ(read.TextWidth, 0);
    EXPECT_EQ(read.TextLeft, -5);
    EXPECT_EQ(read.TextTop, -5);
}

TEST(StampFileTest, FileRoundTripsInShiftJisAndReportsDamagedLines) {
    QTemporaryDir dir;
    const QString name = dir.filePath("face.kzt.kzm");
    PortraitState state;
    state.Stamps[1] = Shown(QStringLiteral("似顔絵,ﾃｽﾄ"));
    state.Stamps[4] = Shown(QStringLiteral("四"));
    ASSERT_TRUE(WriteStampFile(state, name).ok());
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("\"\x8e\x97\x8a\xe7\x8a\x47,\xc3\xbd\xc4\""));
    // Stamps 1 and 4 end in #TRUE#, so #FALSE# at the end comes from an empty stamp: those are
    // written too.
    EXPECT_TRUE(bytes.endsWith("#FALSE#\r\n"));

    PortraitState loaded;
    ASSERT_TRUE(ReadStampFile(loaded, name).ok());
    EXPECT_EQ(loaded.Stamps, state.Stamps);

    // loaded still holds both stamps from the read above. Stamp 1 comes from the good line again,
    // while 4 must now be empty: a damaged line does not leave the old stamps behind it in place.
    ASSERT_TRUE(platform::WriteShiftJisLines(name, {FormatStampLine(state.Stamps[1]), "garbage"}).ok());
    const platform::FileResult damaged = ReadStampFile(loaded, name);
    EXPECT_FALSE(damaged.ok());
    EXPECT_EQ(loaded.Stamps[1], state.Stamps[1]);
    EXPECT_EQ(loaded.Stamps[2], StampRecord{});
    EXPECT_EQ(loaded.Stamps[4], StampRecord{});

    // Bytes that are no Shift-JIS text, and a file that cannot be opened.
    ASSERT_TRUE(platform::WriteFileAtomically(name, QByteArray("\x81\x20\xff\xfe", 4)).ok());
    for (const QString& file : {name, dir.filePath("gone.kzm/x")}) {
        const platform::FileResult refused = ReadStampFile(loaded, file);
        EXPECT_FALSE(refused.ok());
        const QString reason = refused.error.mid(refused.error.lastIndexOf(QLatin1Char('(')));
        EXPECT_FALSE(reason.isEmpty());
        EXPECT_FALSE(reason.contains(QRegularExpression(QStringLiteral("[A-Za-z]+ [A-Za-z]+"))))
            << reason.toStdString();
    }
}

// What a Linux input method types for 〜 − — ‖ ¢ £ ¬ is in Shift-JIS, only the Windows mapping
// holds it under other code points: the stamp is written with their bytes and reads back in the
// forms that mapping gives.
TEST(StampFileTest, InputMethodFormsAreWrittenAsTheirShiftJisCharacters) {
    QTemporaryDir dir;
    const QString name = dir.filePath("face.kzt.kzm");
    PortraitState state;
    state.Stamps[1] = Shown(QStringLiteral("a\u301C\u2212\u2014\u2016\u00A2\u00A3\u00ACb"));
    ASSERT_TRUE(WriteStampFile(state, name).ok());
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The literal is split before b because b is a hex digit and would be taken into the escape
    // before it.
    EXPECT_TRUE(file.readAll().startsWith("\"a\x81\x60\x81\x7c\x81\x5c\x81\x61\x81\x91\x81\x92\x81\xca"
                                          "b\""));
    PortraitState loaded;
    ASSERT_TRUE(ReadStampFile(loaded, name).ok());
    // For example, U+301C goes out as 81 60 and comes back as U+FF5E, so the loaded text is
    // compared with its own literal and not with state.
    EXPECT_EQ(loaded.Stamps[1].Text, QStringLiteral("a\uFF5E\uFF0D\u2015\u2225\uFFE0\uFFE1\uFFE2b"));
}

// A stamp text that Shift-JIS cannot hold is not written: the file could not be read back. The
// save says which characters, and the stamp file stays as it was.
TEST(StampFileTest, TextShiftJisCannotHoldIsNotWritten) {
    QTemporaryDir dir;
    const QString name = dir.filePath("face.kzt.kzm");
    PortraitState state;
    state.Stamps[1] = Shown(QStringLiteral("似顔絵"));
    ASSERT_TRUE(WriteStampFile(state, name).ok());
    state.Stamps[2] = Shown(QStringLiteral("笑顔😀"));
    const platform::FileResult refused = WriteStampFile(state, name);
    // The two kanji can be stored, so the message names only the emoji.
    EXPECT_EQ(refused.error, CannotWriteText(name, QStringLiteral("Shift-JISで表せない文字 😀 があります")));
    EXPECT_TRUE(refused.writing);
    PortraitState loaded;
    // Reading the file again shows the first save whole, with nothing of stamp 2.
    ASSERT_TRUE(ReadStampFile(loaded, name).ok());
    EXPECT_EQ(loaded.Stamps[1].Text, QStringLiteral("似顔絵"));
    EXPECT_EQ(loaded.Stamps[2], StampRecord{});
}
