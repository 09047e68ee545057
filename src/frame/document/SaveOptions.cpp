/*
 * Writes a picture by one of two routes, with or without a stamp picture, as the dialog's choice
 * says.
 */
#include "frame/document/SaveOptions.h"

#include "platform/picture/ImageFile.h"

namespace frame {

bool AddsAPage(const SaveOptionsChoice& choice) {
    return choice.multipage && !choice.stamp && platform::IsTiffFormat(choice.format);
}

platform::ImagingError SavePictureAsChosen(const platform::Picture& picture, const QString& path,
                                           const SaveOptionsChoice& choice, QString* reason) {
    // A stamp takes precedence over `multipage`, which is not passed on this route; AddsAPage
    // therefore answers false whenever a stamp is chosen.
    if (choice.stamp) {
        return platform::SaveWithStamp(picture, path, choice.format, choice.bitsToSave, choice.qFactor,
                                       choice.stamp->width, choice.stamp->height, choice.stamp->bits, reason);
    }
    return platform::Save(picture, path, choice.format, choice.bitsToSave, choice.qFactor,
                          choice.multipage ? 1 : 0, reason);
}

} // namespace frame
