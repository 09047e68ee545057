#include "frame/ui/PictureWriting.h"

#include <QFileInfo>

namespace frame {

platform::SaveOutcome WritePictureAsChosen(PelmoraSession& session, const platform::Picture& picture,
                                           const QString& path, const SaveOptionsChoice& choice) {
    const bool replaces = !AddsAPage(choice) || !QFileInfo::exists(path);
    platform::SaveOutcome saved = SavePictureAsChosen(picture, path, choice);
    if (saved.ok() && replaces) {
        emit session.pictureWritten(path, picture);
    }
    return saved;
}

} // namespace frame
