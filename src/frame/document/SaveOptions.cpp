#include "frame/document/SaveOptions.h"

#include "platform/picture/ImageFile.h"

namespace frame {

platform::ImagingError SavePictureAsChosen(const platform::Picture& picture, const QString& path,
                                           const SaveOptionsChoice& choice, QString* reason) {
    if (choice.stamp) {
        return platform::SaveWithStamp(picture, path, choice.format, choice.bitsToSave, choice.qFactor,
                                       choice.stampWidth, choice.stampHeight, choice.stampBits, reason);
    }
    return platform::Save(picture, path, choice.format, choice.bitsToSave, choice.qFactor,
                          choice.multipage ? 1 : 0, reason);
}

} // namespace frame
