/*
 * Makes the picture shown during a drag: a copy of the blank base is resized, the part is drawn at
 * its corner, and the drawn area is cut out. The caller's image is assigned only after both
 * imaging steps succeed, so an error leaves it as it was.
 */
#include "compose/DragImage.h"

#include "common/Category.h"
#include "frame/composition/Composition.h"
#include "frame/composition/PartDrawing.h"
#include "platform/picture/Resample.h"

namespace compose {

namespace {

platform::ImagingError DrawPartAtOrigin(int c, const frame::PartTable& parts,
                                        const frame::PartPictureArray& partLead, platform::Picture& image) {
    const frame::PartRecord& part = parts[c];
    // The order decides for parts that are both resized and turned: any size change takes the
    // scaled drawing, and the angle is looked at only without one.
    if (part.DeltaW != 0 || part.DeltaH != 0) {
        return frame::DrawScaledPart(c, parts, partLead, image, {});
    }
    if (part.Angle != 0) {
        return frame::DrawRotatedPart(c, parts, partLead, image, {}, frame::PartLayers::Both);
    }
    return frame::DrawPlainPart(c, parts, partLead, image, 0, 0, part.StdX, part.StdY);
}

} // namespace

platform::ImagingError BuildDragImage(int c, const frame::PartTable& parts,
                                      const frame::PartPictureArray& partLead, const platform::Picture& base,
                                      platform::Picture& image) {
    const frame::PartRecord& part = parts[c];
    // A Width of 120 with a DeltaW of 30 gives a drawn width of 150.
    const int width = part.Width + part.DeltaW, height = part.Height + part.DeltaH;
    const bool balloon = c == common::kBalloonCategory;
    platform::Picture drawn = base;
    auto error = platform::Size(drawn, balloon ? frame::kWideCanvasWidth : width,
                                balloon ? frame::kTallCanvasHeight : height, platform::kSizeResample);
    if (!error) {
        error = DrawPartAtOrigin(c, parts, partLead, drawn);
    }
    if (error) {
        return error;
    }
    image = platform::Picture(drawn.pixels().copy(0, 0, width, height), drawn.Bits());
    return platform::kImagingOk;
}

} // namespace compose
