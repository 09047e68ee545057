#include "frame/document/Settings.h"

#include "common/Category.h"
#include "common/DataFiles.h"
#include "platform/system/Profile.h"
#include "platform/system/Rounding.h"

#include <QRegularExpression>

namespace frame {

namespace {

constexpr int kBufferSize = 255;
constexpr int16_t kMissingNumber = 999;

// Categories left out of the overlay thumbnails unless the settings say otherwise.
bool OverlaidByDefault(int c) {
    using namespace common;
    return c != kBackgroundCategory && c != kBodyCategory && c != kAnimalBodyCategory && c != kHatCategory &&
           c != kAnimalTopCategory && c != kBalloonCategory;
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
    static const QRegularExpression leading(QStringLiteral("^\\s*[+-]?(\\d+(\\.\\d*)?|\\.\\d+)"));
    const QRegularExpressionMatch match = leading.match(text);
    if (!match.hasMatch()) {
        return 0;
    }
    return platform::RoundToInt16(match.captured(0).trimmed().toDouble());
}

const QStringList& OptionSelectKeys() {
    static const QStringList keys = {
        QStringLiteral("haikei"),    QStringLiteral("kamigata"), QStringLiteral("karada"),
        QStringLiteral("anibottom"), QStringLiteral("mimi"),     QStringLiteral("rinkaku"),
        QStringLiteral("user"),      QStringLiteral("rmayuge"),  QStringLiteral("lmayuge"),
        QStringLiteral("migime"),    QStringLiteral("hidarime"), QStringLiteral("hana"),
        QStringLiteral("kuchi"),     QStringLiteral("hige"),     QStringLiteral("hokuro"),
        QStringLiteral("shiwa"),     QStringLiteral("option"),   QStringLiteral("megane"),
        QStringLiteral("maegami"),   QStringLiteral("boushi"),   QStringLiteral("anitop"),
        QStringLiteral("fukidashi")};
    return keys;
}

Options ReadOptions(const QString& appPath) {
    const QString section = QStringLiteral("Option Select");
    Options options;
    const platform::ProfileFile file(SettingsPath(appPath)); // read once for every value below
    QString names = file.ReadKeyNames(section, kMissingValue, kBufferSize);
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
        qsizetype nul = names.indexOf(QChar(u'\0'));
        if (nul < 0) {
            nul = names.size();
        }
        const QString value = file.ReadString(section, names.left(nul), kMissingValue, kBufferSize);
        options.OverlayPartFlags[c] = value == QLatin1String("0") ? 0 : -1;
        names.remove(0, nul + 1);
    }
    options.StashCount = NumberOr(file, QStringLiteral("Option Temp"), QStringLiteral("TempCnt"), 3);
    options.DefaultFaceOption = NumberOr(file, QStringLiteral("Option Face"), QStringLiteral("Disp"), 1);
    options.OverlayMode = NumberOr(file, QStringLiteral("Option Mode"), QStringLiteral("DispMode"), 0);
    return options;
}

} // namespace frame
