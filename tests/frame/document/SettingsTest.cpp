/*
 * Checks how ReadOptions turns zuruda.ini into an Options value and how SettingsNumber reads
 * number text. The fixture writes the ini into a temporary directory, in some tests after its
 * lines were reordered or cut, and ReadOptions gets the directory, not the file name. Flags come
 * back as -1 for on and 0 for off, indexed from 1 by category.
 */
#include "frame/document/Settings.h"
#include "common/Category.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/system/Profile.h"
#include "platform/system/TextFile.h"

using namespace frame;

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void WriteIni(const QStringList& lines) {
        ASSERT_TRUE(platform::WriteShiftJisLines(dir.filePath("zuruda.ini"), lines).ok());
    }
    // The file as the options dialog writes it, with the flags of categories 1..22.
    QStringList DialogFile(const QString& flags) {
        QStringList lines{"[Option Select]"};
        const QStringList& keys = OptionSelectKeys();
        for (int i = 0; i < keys.size(); ++i) {
            lines << keys[i] + "=" + flags[i];
        }
        lines << "[Option Temp]"
              << "TempCnt=5"
              << "[Option Face]"
              << "Disp=0"
              << "[Option Mode]"
              << "DispMode=1";
        return lines;
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(SettingsTest, NoFileGivesTheDefaults) {
    const Options options = ReadOptions(dir.path());
    for (int c = 1; c <= kCategoryCount; ++c) {
        const bool off = c == common::kBackgroundCategory || c == common::kBodyCategory ||
                         c == common::kAnimalBodyCategory || c == common::kHatCategory ||
                         c == common::kAnimalTopCategory || c == common::kBalloonCategory;
        EXPECT_EQ(options.OverlayPartFlags[c], off ? 0 : -1) << c;
    }
    EXPECT_EQ(options.StashCount, 3);
    EXPECT_EQ(options.DefaultFaceOption, 0);
    EXPECT_EQ(options.OverlayMode, 0);
    // Reading must not create the entry: the fallback 999 comes back because Disp is still absent.
    EXPECT_EQ(platform::ProfileReadString(SettingsPath(dir.path()), "Option Face", "Disp", "999", 255),
              "999");
}

TEST_F(SettingsTest, FlagsFollowTheKeysByPositionNotByName) {
    QStringList lines = DialogFile("0110000000000000000001");
    std::swap(lines[1], lines[3]); // "karada=1" now comes first, "haikei=0" third
    WriteIni(lines);
    const Options options = ReadOptions(dir.path());
    // By name, flag 1 would be 0 from haikei=0; by position it takes the 1 of karada, which now
    // stands first.
    EXPECT_EQ(options.OverlayPartFlags[1], -1);
    EXPECT_EQ(options.OverlayPartFlags[2], -1);
    EXPECT_EQ(options.OverlayPartFlags[3], 0);
    EXPECT_EQ(options.OverlayPartFlags[4], 0);
    EXPECT_EQ(options.OverlayPartFlags[22], -1);
    EXPECT_EQ(options.StashCount, 5);
    EXPECT_EQ(options.DefaultFaceOption, 0);
    EXPECT_EQ(options.OverlayMode, 1);
}

TEST_F(SettingsTest, MissingKeysTakeTheirOwnDefaults) {
    QStringList lines = DialogFile("0000000000000000000000");
    lines.removeAll("Disp=0");
    lines.removeAll("DispMode=1");
    lines.replace(lines.indexOf("TempCnt=5"), "TempCnt=999");
    // Only the first ten keys: the rest count as missing, that is, on.
    lines.erase(lines.begin() + 11, lines.begin() + 23);
    WriteIni(lines);
    const Options options = ReadOptions(dir.path());
    // The header and keys 1 to 10 are left, so flag 10 is still read as 0 while flag 11 falls back
    // to -1.
    EXPECT_EQ(options.OverlayPartFlags[10], 0);
    EXPECT_EQ(options.OverlayPartFlags[11], -1);
    EXPECT_EQ(options.OverlayPartFlags[22], -1);
    EXPECT_EQ(options.StashCount, 3);
    EXPECT_EQ(options.DefaultFaceOption, 1); // missing key, not missing section
    EXPECT_EQ(options.OverlayMode, 0);
}

TEST_F(SettingsTest, NumbersAreTheLeadingDecimalRoundedHalfToEven) {
    // Reading stops at the first character that cannot continue a plain decimal, so 1e3 gives 1
    // and abc gives 0. Ties go to the even neighbour, and the result is held to 16 bits, so 70000
    // becomes 32767.
    const std::pair<const char*, int> cases[] = {
        {"7", 7},  {"2.5", 2}, {"3.5", 4}, {"-2.5", -2},     {"12abc", 12},      {"abc", 0},     {"", 0},
        {" 4", 4}, {".5", 0},  {"1e3", 1}, {"70000", 32767}, {"-99999", -32768}, {"999.4", 999},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(SettingsNumber(QString::fromLatin1(text)), expected) << text;
    }
}
