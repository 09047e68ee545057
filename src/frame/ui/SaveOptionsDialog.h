#pragma once

#include "frame/document/SaveOptions.h"

#include <QString>
#include <cstdint>

class QWidget;

namespace platform {
class ImageControl;
}

namespace frame {

// What the save-options dialog is set up with.
struct SaveOptionsRequest {
    int16_t saveIndex = 0; // 0..5 fixes that entry of the format list; kChooseSaveFormat lets the user choose
    bool multipage = false; // starting state of the multipage box
    // The picture the dialog measures while it is open; null when there is none yet.
    const platform::ImageControl* resizeSource = nullptr;
};

inline constexpr int16_t kChooseSaveFormat = 999;

// Before a picture is written to `path` as chosen: asks whether to add a page to an existing
// TIFF, or whether to replace an existing file, as the choice will do; true when the file
// does not exist or the user agreed.
bool ConfirmSaveAsChosen(QWidget* parent, const QString& path, const SaveOptionsChoice& choice,
                         const QString& title);

} // namespace frame
