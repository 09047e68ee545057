/*
 * Fetches the picture to print from the window that shows it: the edit form when PrintSource is 1,
 * with its shown stamps drawn into the pixels, otherwise the active document window. A missing
 * window or view gives an empty picture.
 */
#include "printing/PrintPicture.h"

#include "frame/DocumentWindows.h"
#include "frame/PublicMod.h"
#include "frame/WindowRegistry.h"
#include "platform/picture/ImageControl.h"
#include "printing/StampBurn.h"

namespace printing {

namespace {

// Both kinds of document window show their picture in a control named Lead_view.
platform::Picture ShownPicture(const QWidget* window) {
    // findChild matches the class as well as the name, so a control of that name but another type
    // counts as no view.
    const auto* view =
        window ? window->findChild<platform::ImageControl*>(QStringLiteral("Lead_view")) : nullptr;
    return view ? view->Bitmap() : platform::Picture();
}

} // namespace

platform::Picture PictureToPrint(frame::SharedState& shared) {
    if (shared.Documents.PrintSource != 1) {
        return ShownPicture(shared.Documents.ActiveChild);
    }
    platform::Picture picture = ShownPicture(frame::WindowRegistry::Instance().Find(frame::kEditFormName));
    if (!picture.IsNull()) {
        BurnStamps(picture, shared.Portrait.Stamps);
    }
    return picture;
}

} // namespace printing
