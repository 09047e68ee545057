/*
 * Writes a picture with the settings in a SaveOptionsChoice, returning the imaging call's result.
 */
#include "frame/SaveOptions.h"

#include "platform/picture/ImageFile.h"

namespace frame {

int SavePictureAsChosen(const platform::Picture& picture, const QString& path,
                        const SaveOptionsChoice& choice) {
    // A stamp takes precedence: multipage is passed on, as 1 or 0, only without one.
    if (choice.stamp) {
        return platform::SaveWithStamp(picture, path, choice.format, choice.bitsToSave, choice.qFactor,
                                       choice.stampWidth, choice.stampHeight, choice.stampBits);
    }
    return platform::Save(picture, path, choice.format, choice.bitsToSave, choice.qFactor,
                          choice.multipage ? 1 : 0);
}

} // namespace frame
