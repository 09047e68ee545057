#pragma once

#include "platform/picture/Picture.h"

#include <QString>

class QWidget;
#include <cstdint>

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

// What the save-options dialog hands back once it is closed.
struct SaveOptionsChoice {
    bool go = false; // confirmed with OK
    int16_t saveIndex = 0;
    int16_t format = 0; // imaging format code of the chosen entry and flavour
    int16_t bitsToSave = 0;
    int16_t qFactor = 0;
    bool multipage = false;
    bool stamp = false; // a JFIF stamp picture is to be written too
    int16_t stampWidth = 0;
    int16_t stampHeight = 0;
    int16_t stampBits = 0;
};

// The choice adds the picture as a page to a TIFF file where one exists, rather than replace it.
bool AddsAPage(const SaveOptionsChoice& choice);

// Before a picture is written to `path` as chosen: asks whether to add a page to an existing
// TIFF, or whether to replace an existing file, as the choice will do; true when the file
// does not exist or the user agreed.
bool ConfirmSaveAsChosen(QWidget* parent, const QString& path, const SaveOptionsChoice& choice,
                         const QString& title);

// Writes `picture` to `path` as the dialog's choices say, with the stamp picture when one
// was chosen; 0 or an imaging error code, with why the file could not be written in `reason`.
platform::ImagingError SavePictureAsChosen(const platform::Picture& picture, const QString& path,
                                           const SaveOptionsChoice& choice, QString* reason = nullptr);

} // namespace frame
