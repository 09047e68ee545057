/*
 * Takes over the chosen options in memory and writes them to the settings file in the same pass.
 * Each value is set in memory first and then written under its section and key; the keys for the
 * part flags come from a fixed list, matched to the categories by position.
 */
#include "compose/OptionsFile.h"

#include "frame/Settings.h"
#include "platform/system/Profile.h"

namespace compose {

const QStringList& OptionSelectKeys() {
    // The order is the rule: the key at index c - 1 belongs to category c. Moving a name would
    // attach stored flags to other parts, and the list needs an entry for every category up to
    // kCategoryCount.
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

void StoreOptions(frame::Options& options, const OptionChoices& choices, const QString& appPath) {
    const QString file = frame::SettingsPath(appPath);
    const QStringList& keys = OptionSelectKeys();
    for (int c = 1; c <= frame::kCategoryCount; ++c) {
        // Memory keeps the flag as given, while the file gets 1 for any non-zero value: a 2 stays
        // 2 here and is written as 1.
        options.OverlayPartFlags[c] = choices.partFlags[c];
        platform::ProfileWriteString(file, QStringLiteral("Option Select"), keys.at(c - 1),
                                     choices.partFlags[c] != 0 ? QStringLiteral("1") : QStringLiteral("0"));
    }
    // The text is parsed once and the parsed number is what gets written, so file and memory hold
    // the same count.
    options.StashCount = frame::SettingsNumber(choices.stashText);
    platform::ProfileWriteString(file, QStringLiteral("Option Temp"), QStringLiteral("TempCnt"),
                                 QString::number(options.StashCount));
    options.DefaultFaceOption = choices.defaultFace;
    platform::ProfileWriteString(file, QStringLiteral("Option Face"), QStringLiteral("Disp"),
                                 QString::number(options.DefaultFaceOption));
    options.OverlayMode = choices.overlay ? 1 : 0;
    platform::ProfileWriteString(file, QStringLiteral("Option Mode"), QStringLiteral("DispMode"),
                                 QString::number(options.OverlayMode));
}

} // namespace compose
