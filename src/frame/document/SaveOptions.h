#pragma once

#include "platform/picture/Picture.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace frame {

// The JFIF stamp picture written into the file beside the picture.
struct StampChoice {
    int16_t width = 0;
    int16_t height = 0;
    int16_t bits = 0;
};

// How the save-options dialog says to write a picture.
struct SaveOptionsChoice {
    int16_t format = 0; // imaging format code of the chosen entry and flavour; 0 for an empty entry
    int16_t bitsToSave = 0;
    int16_t qFactor = 0;
    bool multipage = false;
    std::optional<StampChoice> stamp;
};

// What the save-options dialog hands back once it is closed: the entry and the multipage box
// as the user left them, which the next opening starts from even after Cancel, and the choice
// to write with, only when confirmed with OK.
struct SaveOptionsAnswer {
    int16_t saveIndex = 0;
    bool multipage = false;
    std::optional<SaveOptionsChoice> choice;
};

// The choice adds the picture as a page to a TIFF file where one exists, rather than replace it.
bool AddsAPage(const SaveOptionsChoice& choice);

// Writes `picture` to `path` as the dialog's choices say, with the stamp picture when one
// was chosen; 0 or an imaging error code, with why the file could not be written in `reason`.
platform::ImagingError SavePictureAsChosen(const platform::Picture& picture, const QString& path,
                                           const SaveOptionsChoice& choice, QString* reason = nullptr);

} // namespace frame
