#pragma once

#include "frame/composition/PartPictures.h"
#include "frame/state/PartRecord.h"
#include "platform/picture/Combine.h"
#include "platform/picture/Picture.h"

namespace frame {

class PreparedLayers;

// Which pictures of a part a drawing lays down; the mask always goes first.
enum class PartLayers { Mask = 0, Main = 1, Both = 2 };

// Where a part goes on its target: the record's place plus an offset (the figure offset on
// the canvas, (0, 0) for the drag image).
struct PartPlace {
    int x = 0;
    int y = 0;
    int offX = 0;
    int offY = 0;
};

// The two Combine calls of an unturned, unresized part: mask and main picture from
// (srcLeft, srcTop) of the part's pictures onto the target at (left, top), database size.
platform::ImagingError DrawPlainPart(int c, const PartTable& parts, const PartPictureArray& partLead,
                                     platform::CombineBatch& target, int left, int top, int srcLeft,
                                     int srcTop);

// Part c turned by its Angle about the centre of its box, at its database size; the size
// changes are ignored. Returns kImagingOk or the imaging error; an empty box draws nothing. With
// `kept`, layers turned alike by an earlier drawing are laid again as they were.
platform::ImagingError DrawRotatedPart(int c, const PartTable& parts, const PartPictureArray& partLead,
                                       platform::CombineBatch& target, const PartPlace& place,
                                       PartLayers layers, PreparedLayers* kept = nullptr);

// Part c at its drawn size (Width + DeltaW by Height + DeltaH), first cut out and turned by its
// Angle about the centre of its box when it has one, as DrawRotatedPart turns it. The user image
// is scaled as a whole picture and takes no offset; hairstyle, ears, contour and fringe grow about
// their centre; every other part grows from its top-left. Returns kImagingOk or the imaging error;
// an empty box draws nothing. With `kept`, layers resized alike by an earlier drawing are laid
// again as they were.
platform::ImagingError DrawScaledPart(int c, const PartTable& parts, const PartPictureArray& partLead,
                                      platform::CombineBatch& target, const PartPlace& place,
                                      PreparedLayers* kept = nullptr);

// The same, each laid onto `target` before it returns.
platform::ImagingError DrawPlainPart(int c, const PartTable& parts, const PartPictureArray& partLead,
                                     platform::Picture& target, int left, int top, int srcLeft, int srcTop);
platform::ImagingError DrawRotatedPart(int c, const PartTable& parts, const PartPictureArray& partLead,
                                       platform::Picture& target, const PartPlace& place, PartLayers layers);
platform::ImagingError DrawScaledPart(int c, const PartTable& parts, const PartPictureArray& partLead,
                                      platform::Picture& target, const PartPlace& place);

} // namespace frame
