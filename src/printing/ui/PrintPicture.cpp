/*
 * Takes the picture from the Lead_view control of the edit window or of the active document
 * window, and burns the portrait's stamps in only for the former. A missing window or control
 * gives an empty picture.
 */
#include "printing/ui/PrintPicture.h"

#include "frame/composition/StampBurn.h"
#include "frame/state/DocumentWindows.h"
#include "frame/ui/PelmoraSession.h"
#include "frame/ui/WindowRegistry.h"
#include "platform/ui/ImageControl.h"

namespace printing {

namespace {

// Both kinds of document window show their picture in a control named Lead_view.
platform::Picture ShownPicture(const QWidget* window) {
    const auto* view =
        window ? window->findChild<platform::ImageControl*>(QStringLiteral("Lead_view")) : nullptr;
    return view ? view->Bitmap() : platform::Picture();
}

} // namespace

platform::Picture PictureToPrint(frame::PelmoraSession& session) {
    if (session.Documents().PrintSource != 1) {
        return ShownPicture(session.ActiveDocumentWindow());
    }
    platform::Picture picture = ShownPicture(session.Registry.Find(frame::kEditFormName));
    // Without a picture there is nothing to burn stamps into, so the empty one is returned as it
    // is.
    if (!picture.IsNull()) {
        frame::BurnStamps(picture, session.Portrait().Stamps);
    }
    return picture;
}

} // namespace printing
