#pragma once

#include "platform/picture/Picture.h"

#include <QString>
#include <cstdint>

namespace frame {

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

// Writes `picture` to `path` as the dialog's choices say, with the stamp picture when one
// was chosen; 0 or an imaging error code, with why the file could not be written in `reason`.
platform::ImagingError SavePictureAsChosen(const platform::Picture& picture, const QString& path,
                                           const SaveOptionsChoice& choice, QString* reason = nullptr);

} // namespace frame
