/*
 * Saves a picture and announces it when the file then holds just that picture.
 */
#include "frame/ui/PictureWriting.h"

#include <QFileInfo>

namespace frame {

platform::ImagingError WritePictureAsChosen(PelmoraSession& session, const platform::Picture& picture,
                                            const QString& path, const SaveOptionsChoice& choice,
                                            QString* reason) {
    // Checked before saving, since afterwards the file exists either way: adding a page to a
    // missing path makes a new file and is announced.
    const bool replaces = !AddsAPage(choice) || !QFileInfo::exists(path);
    const platform::ImagingError error = SavePictureAsChosen(picture, path, choice, reason);
    if (!error && replaces) {
        emit session.pictureWritten(path, picture);
    }
    return error;
}

} // namespace frame
