#pragma once

#include "frame/state/Options.h"
#include "platform/system/FileResult.h"

#include <QString>
#include <array>
#include <cstdint>

namespace frame {

// What the options dialog holds when OK is pressed.
struct OptionChoices {
    std::array<int16_t, kCategoryCount + 1> partFlags{}; // per category: -1 overlaid
    QString stashText;                                   // the kept-screens box as typed
    int16_t defaultFace = 0;                             // the default-face box, 0 or 1
    bool overlay = false;                                // overlay thumbnails rather than single parts
};

// Makes the choices the program's options and writes them to the settings file in the
// program folder in file order: the 22 flags, "TempCnt", "Disp", "DispMode", in one
// replacement of the file, so that it holds all of them or, when the write fails, its old
// content. The options in memory are set all the same; a failure carries the message for the user.
platform::FileResult StoreOptions(Options& options, const OptionChoices& choices, const QString& appPath);

} // namespace frame
