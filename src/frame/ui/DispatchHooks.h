#pragma once

#include "frame/ui/SaveOptionsDialog.h"
#include "platform/picture/ImagingError.h"

#include <QString>
#include <cstdint>

class QWidget;

namespace frame {

// What the open and save commands need of windows that live in libraries above this one:
// the image window, the save-options dialog and the text stamps. The program implements it
// and hands it to its session at start.
class DispatchHooks {
public:
    virtual ~DispatchHooks() = default;
    // Creates and loads a new image window owned by the main window (hidden until shown).
    virtual QWidget* LoadViewer() = 0;
    // The image window's set-up for a file, with the caption `title`; on failure it has
    // reported the error itself.
    [[nodiscard]] virtual platform::ImagingError InitViewer(QWidget* viewer, const QString& title,
                                                            const QString& file, int page,
                                                            bool paintWhileLoad, int pcdResolution) = 0;
    // Reads the picture of the file into the image window; the error is left to the caller.
    [[nodiscard]] virtual platform::ImagingError LoadViewerPicture(QWidget* viewer, const QString& file) = 0;
    // Shows the save-options dialog modal over the main window and reads its answer.
    virtual SaveOptionsAnswer RunSaveOptions(const SaveOptionsRequest& request) = 0;
    // Draws the text stamps into the composition window's picture itself.
    virtual void BurnStamps() = 0;
};

} // namespace frame
