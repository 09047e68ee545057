/*
 * Reads the program's options from the settings file and supplies the key names and number parsing
 * that StoreOptions uses to write them. Category flags are matched by position: the first key
 * found in the section belongs to category 1, whatever its name. A section without keys gives the
 * defaults for all options, while otherwise a single missing number gets its own fallback.
 */
#include "frame/document/Settings.h"

#include "common/Category.h"
#include "common/DataFiles.h"
#include "platform/system/Profile.h"
#include "platform/system/Rounding.h"

#include <QRegularExpression>

namespace frame {

namespace {

constexpr int kBufferSize = 255;
// A number that reads as 999 counts as missing, so a stored 999 also gives the fallback.
constexpr int16_t kMissingNumber = 999;

// Categories left out of the overlay thumbnails unless the settings say otherwise.
bool OverlaidByDefault(int c) {
    using namespace common;
    // The categories named here start with flag 0, the others with -1.
    return c != kBackgroundCategory && c != kBodyCategory && c != kAnimalBodyCategory && c != kHatCategory &&
           c != kAnimalTopCategory && c != kBalloonCategory;
}

// The order in which the settings file lists the categories' keys: its own, kept as files
// have it, since start-up reads the flags back by position.
constexpr std::array<common::Category, kCategoryCount> kOptionSelectOrder{
    common::kBackgroundCategory, common::kHairstyleCategory, common::kBodyCategory,
    common::kAnimalBodyCategory, common::kEarsCategory,      common::kContourCategory,
    common::kUserImageCategory,  common::kRightBrowCategory, common::kLeftBrowCategory,
    common::kRightEyeCategory,   common::kLeftEyeCategory,   common::kNoseCategory,
    common::kMouthCategory,      common::kBeardCategory,     common::kMoleCategory,
    common::kWrinklesCategory,   common::kOptionCategory,    common::kGlassesCategory,
    common::kFringeCategory,     common::kHatCategory,       common::kAnimalTopCategory,
    common::kBalloonCategory};

// A category's key in the settings file: its toolbar key, the eyebrows' and the eyes' with
// their side, as they have no toolbar key of their own.
QString OptionSelectKey(common::Category c) {
    using namespace common;
    // Both sides build on the right-hand category's key, so a pair differs only in its prefix.
    switch (c) {
    case kRightBrowCategory:
        return QStringLiteral("r") + CategoryKey(kRightBrowCategory);
    case kLeftBrowCategory:
        return QStringLiteral("l") + CategoryKey(kRightBrowCategory);
    case kRightEyeCategory:
        return QStringLiteral("migi") + CategoryKey(kRightEyeCategory);
    case kLeftEyeCategory:
        return QStringLiteral("hidari") + CategoryKey(kRightEyeCategory);
    default:
        return CategoryKey(c);
    }
}

int16_t NumberOr(const platform::ProfileFile& file, const QString& section, const QString& key,
                 int16_t fallback) {
    const int16_t value = SettingsNumber(file.ReadString(section, key, kMissingValue, kBufferSize));
    return value == kMissingNumber ? fallback : value;
}

} // namespace

QString SettingsPath(const QString& appPath) {
    return common::AppFile(appPath, QStringLiteral("zuruda.ini"));
}

int16_t SettingsNumber(const QString& text) {
    // Accepts a number at the start and ignores what follows: " 12abc" gives 12, ".5" is a number,
    // and "1e3" gives 1 because exponents are not matched.
    static const QRegularExpression leading(QStringLiteral("^\\s*[+-]?(\\d+(\\.\\d*)?|\\.\\d+)"));
    const QRegularExpressionMatch match = leading.match(text);
    if (!match.hasMatch()) {
        // Empty text and text that starts with anything else count as 0, not as missing.
        return 0;
    }
    return platform::RoundToInt16(match.captured(0).trimmed().toDouble());
}

const QStringList& OptionSelectKeys() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const QStringList keys = [] {
        QStringList list;
        for (const common::Category c : kOptionSelectOrder) {
            list << OptionSelectKey(c);
        }
        return list;
    }();
    return keys;
}

Options ReadOptions(const QString& appPath) {
    const QString section = QStringLiteral("Option Select");
    Options options;
    const platform::ProfileFile file(SettingsPath(appPath)); // read once for every value below
    QString names = file.ReadKeyNames(section, kMissingValue, kBufferSize);
    // The missing marker in place of key names means there are no flags to read. The function
    // returns at once, so the stash, face and mode sections are not looked at either.
    if (names.left(3) == kMissingValue) {
        for (int c = 1; c <= kCategoryCount; ++c) {
            options.OverlayPartFlags[c] = OverlaidByDefault(c) ? -1 : 0;
        }
        options.StashCount = 3;
        options.DefaultFaceOption = 0;
        options.OverlayMode = 0;
        return options;
    }
    for (int c = 1; c <= kCategoryCount; ++c) {
        // The names come as one string separated by NUL characters. From "a\0b" the first pass
        // takes "a" and leaves "b"; the second finds no NUL, takes the rest and leaves the string
        // empty.
        qsizetype nul = names.indexOf(QChar(u'\0'));
        if (nul < 0) {
            nul = names.size();
        }
        const QString value = file.ReadString(section, names.left(nul), kMissingValue, kBufferSize);
        // Only an exact "0" clears a flag; other text, the missing marker included, sets it to -1.
        options.OverlayPartFlags[c] = value == QLatin1String("0") ? 0 : -1;
        names.remove(0, nul + 1);
    }
    options.StashCount = NumberOr(file, QStringLiteral("Option Temp"), QStringLiteral("TempCnt"), 3);
    // The fallback here is 1, whereas a file without any flag keys gives 0 above.
    options.DefaultFaceOption = NumberOr(file, QStringLiteral("Option Face"), QStringLiteral("Disp"), 1);
    options.OverlayMode = NumberOr(file, QStringLiteral("Option Mode"), QStringLiteral("DispMode"), 0);
    return options;
}

} // namespace frame
