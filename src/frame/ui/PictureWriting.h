#pragma once

#include "frame/document/SaveOptions.h"
#include "frame/ui/PelmoraSession.h"

#include <QString>

namespace frame {

// Writes `picture` to `path` as the save-options dialog chose and, when the file then holds
// that picture (it was replaced or made, not given a page more), announces it as
// `pictureWritten`, so that every image window on that file follows. 0 or the imaging error,
// with why the file could not be written in `reason`.
platform::ImagingError WritePictureAsChosen(PelmoraSession& session, const platform::Picture& picture,
                                            const QString& path, const SaveOptionsChoice& choice,
                                            QString* reason);

} // namespace frame
