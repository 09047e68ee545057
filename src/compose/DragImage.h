#pragma once

#include "frame/composition/PartPictures.h"
#include "platform/picture/Picture.h"

namespace compose {

// The picture that follows the mouse while part c is dragged: the blank base resampled to
// the part's drawn size, with the part drawn at its top-left as the composition draws it
// (resized, turned or plain). Only its top-left drawn size is shown: a speech balloon's base
// is resampled to the wide canvas and cut to the balloon. Returns kImagingOk or the imaging error.
platform::ImagingError BuildDragImage(int c, const frame::PartTable& parts,
                                      const frame::PartPictureArray& partLead, const platform::Picture& base,
                                      platform::Picture& image);

} // namespace compose
