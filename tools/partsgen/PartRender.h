#pragma once

#include "PartDesign.h"

#include <QImage>
#include <QRect>

namespace partsgen {

// The two pictures of one table row: the part's colours on black and its shape in black on
// white, both Format_RGB32 and of equal size.
struct PartPictures {
    QImage main;
    QImage mask;
};

// Draws `drawing` through `toPicture` into pictures of `size`: the mask without smoothing, so
// that it is purely black and white, the colours smoothed and then cut to the mask, so that the
// main picture is black wherever the mask is white.
PartPictures Render(const Drawing& drawing, QSize size, const QTransform& toPicture = {});

// Smallest rectangle holding every black mask pixel, widened by `margin` and kept inside the
// picture; empty when the mask is all white.
QRect MaskExtent(const QImage& mask, int margin = 0);

// The pictures at one third of their size (each side divided by 3, rounded half to even): a
// pixel belongs to the shape when at least a third of the pixels it stands for do, and takes
// their mean colour.
PartPictures ReduceToThird(const PartPictures& full);

// A box divided by 3, rounded half to even, and kept inside a picture of `picture` size.
QRect ThirdOfBox(const QRect& box, QSize picture);

// The single-part picture of a three-row part: the part (with its pair half) enlarged to fill
// a thumbnail of `side` pixels. `box` receives the part's box inside it.
PartPictures RenderCloseUp(const PartDesign& design, int side, QRect* box);

} // namespace partsgen
