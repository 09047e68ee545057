/*
 * Copies the dialog's choices into the options in memory while collecting the same values as
 * settings entries, then writes the entries in a single call.
 */
#include "frame/document/OptionsFile.h"

#include "frame/document/FileMessages.h"
#include "frame/document/Settings.h"
#include "platform/system/Profile.h"

namespace frame {

platform::FileResult StoreOptions(Options& options, const OptionChoices& choices, const QString& appPath) {
    std::vector<platform::ProfileValue> values;
    const QStringList& keys = OptionSelectKeys();
    for (int c = 1; c <= kCategoryCount; ++c) {
        // Flags count from 1 and keys from 0, hence `c - 1`. Memory keeps the flag as given, such
        // as -1, but the file gets "1"; ReadOptions turns anything but "0" back into -1.
        options.OverlayPartFlags[c] = choices.partFlags[c];
        values.push_back({QStringLiteral("Option Select"), keys.at(c - 1),
                          choices.partFlags[c] != 0 ? QStringLiteral("1") : QStringLiteral("0")});
    }
    // The typed text is parsed first and the parsed number is stored, so "5 screens" is written as
    // 5 and text without a leading number as 0.
    options.StashCount = SettingsNumber(choices.stashText);
    values.push_back(
        {QStringLiteral("Option Temp"), QStringLiteral("TempCnt"), QString::number(options.StashCount)});
    options.DefaultFaceOption = choices.defaultFace;
    values.push_back(
        {QStringLiteral("Option Face"), QStringLiteral("Disp"), QString::number(options.DefaultFaceOption)});
    options.OverlayMode = choices.overlay ? 1 : 0;
    values.push_back(
        {QStringLiteral("Option Mode"), QStringLiteral("DispMode"), QString::number(options.OverlayMode)});
    const QString file = SettingsPath(appPath);
    if (const platform::FileResult written = platform::ProfileWriteStrings(file, values); !written.ok()) {
        return {CannotWriteText(file, written.error), true};
    }
    return {};
}

} // namespace frame
