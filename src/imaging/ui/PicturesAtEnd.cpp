/*
 * Walks the session's windows in load order and writes each modified image document to a recovery
 * path as a bitmap. A failure adds one text to the returned list and the loop goes on, so one
 * picture that cannot be kept does not stop the others.
 */
#include "imaging/ui/PicturesAtEnd.h"

#include "frame/document/DecodeError.h"
#include "imaging/ui/Viewer.h"
#include "platform/picture/ImageFile.h"
#include "platform/picture/codecs/ImageFileFormat.h"
#include "platform/system/RecoveryCopies.h"

#include <QFileInfo>

namespace imaging {

QStringList KeepPicturesAtEnd(frame::PelmoraSession& session, platform::RecoveryCopies& copies) {
    QStringList errors;
    for (QWidget* window : session.Registry.LoadOrder()) {
        const auto* viewer = qobject_cast<Viewer*>(window);
        if (!viewer || !viewer->Document().IsModified()) {
            continue; // its closing would not ask
        }
        const QString caption = viewer->windowTitle();
        // Only the last extension goes: "scan.v2.png" becomes "scan.v2", and the copy is requested
        // as "scan.v2.bmp".
        QString name = QFileInfo(caption).completeBaseName();
        if (name.isEmpty()) {
            name = QStringLiteral("画像"); // never a hidden ".bmp"
        }
        const platform::Result<QString> copy = copies.PathFor(name + QStringLiteral(".bmp"));
        if (!copy.ok()) {
            errors << copy.Error();
            continue;
        }
        const platform::Picture& picture = viewer->Document().Picture();
        const platform::ImagingError saved =
            platform::Save(picture, copy.Value(), platform::kFormatWindowsBitmap, 0, 0, 0);
        // An error value that tests true means the save failed.
        if (saved) {
            errors << caption + QStringLiteral("\r\n") + frame::ImagingErrorMessage(saved);
        }
    }
    return errors;
}

} // namespace imaging
