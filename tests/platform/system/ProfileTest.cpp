#include "platform/system/Profile.h"
#include "platform/system/ShiftJis.h"
#include "support/FileBytes.h"
#include "support/Unprivileged.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

class ProfileTest : public ::testing::Test {
protected:
    QString Write(const QByteArray& content) {
        testing_support::WriteFileBytes(path, content);
        return path;
    }
    QByteArray Read() { return testing_support::ReadFileBytes(path); }
    QTemporaryDir dir;
    QString path = dir.filePath("zuruda.ini");
};

const QString kNul(QChar(u'\0'));

} // namespace

TEST_F(ProfileTest, ReadsValuesIgnoringCaseAndSpacesWithFallbackForMissing) {
    Write("[Option Face]\r\nDisp = 1 \r\n[Other]\r\nDisp=7\r\n");
    EXPECT_EQ(ProfileReadString(path, "option face", "DISP", "999"), "1");
    EXPECT_EQ(ProfileReadString(path, "Other", "Disp", "999"), "7");
    EXPECT_EQ(ProfileReadString(path, "Option Face", "Missing", "999"), "999");
    EXPECT_EQ(ProfileReadString(path, "No Section", "Disp", "999"), "999");
    EXPECT_EQ(ProfileReadString(dir.filePath("absent.ini"), "Option Face", "Disp", "999"), "999");
}

TEST_F(ProfileTest, ValueIsCutToTheBufferAndAtTheFirstNul) {
    Write("[S]\r\nlong=" + QByteArray(300, 'x') + "\r\n");
    EXPECT_EQ(ProfileReadString(path, "S", "long", "999").size(), 254);
    EXPECT_EQ(ProfileReadString(path, "S", "long", "999", 10), QString(9, 'x'));
    Write(QByteArray("[S]\r\nk=ab\0cd\r\n", 14));
    EXPECT_EQ(ProfileReadString(path, "S", "k", "999"), "ab");
}

TEST_F(ProfileTest, KeyNamesComeInFileOrderNulSeparated) {
    Write("[Option Select]\r\nkamigata=0\r\nhaikei=1\r\n\r\n[Next]\r\nx=1\r\n");
    EXPECT_EQ(ProfileReadKeyNames(path, "OPTION SELECT", "999"), "kamigata" + kNul + "haikei" + kNul + kNul);
    EXPECT_EQ(ProfileReadKeyNames(path, "Missing", "999"), "999");
    EXPECT_EQ(ProfileReadKeyNames(dir.filePath("absent.ini"), "Option Select", "999"), "999");
}

TEST_F(ProfileTest, WriteReplacesInPlaceAppendsKeysAndSectionsKeepingOrder) {
    Write("[A]\r\none=1\r\ntwo=2\r\n\r\n[B]\r\nx=1\r\n");
    ASSERT_TRUE(ProfileWriteStrings(path, {{"a", "ONE", "10"}}).ok());
    ASSERT_TRUE(ProfileWriteStrings(path, {{"A", "three", "3"}}).ok());
    ASSERT_TRUE(ProfileWriteStrings(path, {{"C", "new", "n"}}).ok());
    EXPECT_EQ(Read(), "[A]\r\none=10\r\ntwo=2\r\nthree=3\r\n\r\n[B]\r\nx=1\r\n[C]\r\nnew=n\r\n");
}

TEST_F(ProfileTest, WriteCreatesTheFileAndRoundTripsShiftJisValues) {
    const QString value = QStringLiteral("～①髙ｱｲｳ似顔絵");
    ASSERT_TRUE(ProfileWriteStrings(path, {{"Option Temp", "TempCnt", value}}).ok());
    EXPECT_EQ(Read(), "[Option Temp]\r\nTempCnt=" + EncodeShiftJis(value).value() + "\r\n");
    EXPECT_EQ(ProfileReadString(path, "Option Temp", "TempCnt", "999"), value);
}

// A hostile file: a line of megabytes and a section of many thousand keys. Each line counts
// with its first 4 KiB only (never cut inside a character), and what follows reads as usual.
TEST_F(ProfileTest, HugeLinesAndSectionsReadInOneBoundedPass) {
    const QByteArray wide = EncodeShiftJis(QString(3000, QChar(u'似'))).value();
    QByteArray text = "[Option Select]\r\nky=" + wide + "\r\nhaikei=" + QByteArray(500'000, 'x') + "\r\n";
    for (int i = 0; i < 20'000; ++i) {
        text += "key" + QByteArray::number(i) + "=" + QByteArray::number(i % 2) + "\r\n";
    }
    text += "[Option Face]\r\nDisp=0\r\n";
    Write(text);

    const ProfileFile file(path);
    const QString cut = file.ReadString("Option Select", "ky", "999", 3000);
    EXPECT_EQ(cut.size(), 2046); // 4096 bytes less "ky=", whole characters only
    EXPECT_EQ(cut, QString(cut.size(), QChar(u'似')));
    EXPECT_EQ(file.ReadString("Option Select", "haikei", "999"), QString(254, 'x'));
    EXPECT_EQ(file.ReadString("Option Select", "key19999", "999"), "1");
    EXPECT_EQ(file.ReadString("Option Face", "Disp", "999"), "0");
    const QString names = file.ReadKeyNames("Option Select", "999");
    EXPECT_EQ(names.size(), 255);
    EXPECT_TRUE(names.startsWith("ky" + kNul + "haikei" + kNul + "key0" + kNul));
    EXPECT_TRUE(names.endsWith(kNul + kNul));
}

// A settings file of hundreds of megabytes: only its first mebibyte (up to its last whole line)
// is read. A write rewrites that part and carries the rest along byte for byte, so whatever
// the file held stays, and a section the write adds goes first, where it is read back.
TEST_F(ProfileTest, OnlyTheFirstMebibyteIsReadAndAWriteKeepsTheRest) {
    QByteArray junk;
    for (int i = 0; i < 200'000; ++i) {
        junk += "abc=1\r\n"; // 1.4 MB
    }
    const QByteArray head = "[Option Face]\r\nDisp=1\r\n[Junk]\r\n";
    const QByteArray tail = "[Option Mode]\r\nDispMode=1\r\n";
    Write(head + junk + tail);
    EXPECT_EQ(ProfileReadString(path, "Option Face", "Disp", "999"), "1");
    EXPECT_EQ(ProfileReadString(path, "Option Mode", "DispMode", "999"), "999") << "beyond the bound";

    ASSERT_TRUE(
        ProfileWriteStrings(path, {{"Option Face", "Disp", "0"}, {"Option Mode", "DispMode", "0"}}).ok());
    const QByteArray written = Read();
    const QByteArray added = "[Option Mode]\r\nDispMode=0\r\n";
    const qsizetype readPart = 1024 * 1024 - head.size();
    const qsizetype cut = head.size() + readPart - readPart % 7; // after the last whole "abc=1" line
    ASSERT_EQ(written.size(), added.size() + head.size() + junk.size() + tail.size());
    EXPECT_EQ(written.left(added.size() + head.size()), added + "[Option Face]\r\nDisp=0\r\n[Junk]\r\n");
    EXPECT_EQ(written.mid(added.size() + cut), (head + junk + tail).mid(cut));
    EXPECT_EQ(ProfileReadString(path, "Option Mode", "DispMode", "999"), "0");
}

// A settings file that cannot be read is not replaced by the few keys a write knows. Run as a
// user whom permissions stop, since root reads every file.
TEST_F(ProfileTest, AnUnreadableFileIsNotOverwritten) {
    if (!testing_support::CanRunUnprivileged()) {
        GTEST_SKIP() << "no user here for whom file permissions hold (root cannot become nobody)";
    }
    Write("[Other]\r\nx=1\r\n");
    ASSERT_TRUE(testing_support::GiveToUnprivileged(dir.path()));
    ASSERT_TRUE(testing_support::GiveToUnprivileged(path));
    ASSERT_TRUE(QFile::setPermissions(path, QFile::WriteOwner));
    const std::optional<QString> error = testing_support::RunUnprivileged([&] {
        const FileResult written = ProfileWriteStrings(path, {{"Option Face", "Disp", "0"}});
        return written.ok() ? QStringLiteral("written") : written.error;
    });
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_EQ(error, QStringLiteral("ｱｸｾｽが拒否されました"));
    EXPECT_EQ(Read(), "[Other]\r\nx=1\r\n");
}
