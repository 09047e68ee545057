/*
 * Draws one part from its mask picture and its main picture. A plain part is laid at its stored
 * size, a rotated one is cut to its box and then turned, and a scaled one is turned whole if it
 * has an angle and then resized by DrawScaledLayer. The work is added to a CombineBatch; the
 * overloads that take a Picture make a batch of their own and lay it before they return. The first
 * imaging error ends the part and goes back to the caller.
 */
#include "frame/PartDrawing.h"

#include "common/Category.h"
#include "common/PartLayers.h"
#include "platform/picture/Combine.h"
#include "platform/picture/Resample.h"
#include "platform/picture/Rotate.h"
#include "platform/system/Rounding.h"

namespace frame {

namespace {

constexpr int kCopyFlags = 800;

using Layer = common::PartLayer;

// Both takes every layer. Otherwise the two tests must agree: Mask takes a layer whose isMask is
// true, and any other value takes one whose isMask is false.
bool Includes(PartLayers layers, const Layer& layer) {
    return layers == PartLayers::Both || (layers == PartLayers::Mask) == layer.isMask;
}

const platform::Picture& PictureOf(const PartPictureArray& partLead, int c, const Layer& layer) {
    return layer.Of(partLead[MaskIndex(c)], partLead[MainIndex(c)]);
}

// A box of nothing: there is nothing to draw, and its size must never be divided by.
bool HasEmptyBox(const PartRecord& part) {
    return part.Width <= 0 || part.Height <= 0;
}

// The part's box cut out of one of its pictures; where the box reaches past the picture it
// takes the layer's fill, so it can never clear the target there.
platform::ImagingError CutBox(const PartRecord& part, const platform::Picture& source, const Layer& layer,
                              platform::Picture& box) {
    if (const auto error = box.CreateBlank(part.Width, part.Height, 24)) {
        return error;
    }
    if (const auto error = box.Fill(layer.fill)) {
        return error;
    }
    return platform::Combine(box, 0, 0, part.Width, part.Height, source, part.StdX, part.StdY, kCopyFlags);
}

// One layer of a resized part; `scratch` holds the part's whole picture, already turned.
platform::ImagingError DrawScaledLayer(int c, const PartRecord& part, platform::Picture& scratch,
                                       platform::CombineBatch& target, const PartPlace& place,
                                       const Layer& layer) {
    // The deltas are added to the stored size, so Width 100 with DeltaW 20 is drawn 120 wide.
    const int drawnW = part.Width + part.DeltaW;
    const int drawnH = part.Height + part.DeltaH;
    // A user image is drawn whole: its full picture is resized to the drawn size, and neither
    // StdX, StdY nor the place's offsets are used.
    if (c == common::kUserImageCategory) {
        if (const auto error =
                platform::Size(scratch, drawnW, drawnH, platform::kSizeResample, target.threads())) {
            return error;
        }
        return target.Add(place.x, place.y, drawnW, drawnH, scratch, 0, 0, layer.flags);
    }
    if (common::IsFaceAdjustedCategory(c)) {
        // Only the box is resized, so the part keeps its place inside a picture larger than it.
        platform::Picture box;
        if (const auto error = CutBox(part, scratch, layer, box)) {
            return error;
        }
        if (const auto error =
                platform::Size(box, drawnW, drawnH, platform::kSizeResample, target.threads())) {
            return error;
        }
        // Half the growth is taken off each side, so the part stays centred: at x 50, Width 100
        // and DeltaW 20 give left 40 and right 160, still centred on 100. The float division keeps
        // the half of an odd delta, 2.5 for 5.
        const float left = static_cast<float>(place.x) - part.DeltaW / 2.0f + place.offX;
        const float top = static_cast<float>(place.y) - part.DeltaH / 2.0f + place.offY;
        return target.Add(left, top, drawnW, drawnH, box, 0, 0, layer.flags);
    }
    // Taken before Size changes scratch, because the ratios below need the old measures.
    const int w0 = scratch.Width();
    const int h0 = scratch.Height();
    // The whole picture grows by the ratio of the box: 333 wide with a box of 100 drawn at 110
    // gives 366.3, rounded to 366.
    const int w1 = static_cast<int>(platform::RoundHalfEven(static_cast<float>(w0) * drawnW / part.Width));
    const int h1 = static_cast<int>(platform::RoundHalfEven(static_cast<float>(h0) * drawnH / part.Height));
    if (const auto error = platform::Size(scratch, w1, h1, platform::kSizeResample, target.threads())) {
        return error;
    }
    // The ratio comes from the rounded size, not from drawnW / Width, so the box and its source
    // corner match the resized pixels: 366 / 333 is about 1.099, and a StdX of 50 becomes about
    // 54.95. The left top corner stays at the place, so the part grows to the right and down.
    const float rx = static_cast<float>(scratch.Width()) / w0;
    const float ry = static_cast<float>(scratch.Height()) / h0;
    return target.Add(place.x + place.offX, place.y + place.offY, part.Width * rx, part.Height * ry, scratch,
                      part.StdX * rx, part.StdY * ry, layer.flags);
}

// Draws into a batch of the target's own and lays it, whether or not the drawing failed half-way.
template <class Draw> platform::ImagingError LaidAtOnce(platform::Picture& target, Draw draw) {
    platform::CombineBatch batch(target);
    const auto error = draw(batch);
    batch.Lay();
    return error;
}

} // namespace

// DeltaW, DeltaH and Angle play no part here; only the stored box size is used.
platform::ImagingError DrawPlainPart(int c, const PartTable& parts, const PartPictureArray& partLead,
                                     platform::CombineBatch& target, int left, int top, int srcLeft,
                                     int srcTop) {
    const PartRecord& part = parts[c];
    return common::LayPart(target, left, top, part.Width, part.Height, partLead[MaskIndex(c)],
                           partLead[MainIndex(c)], srcLeft, srcTop);
}

platform::ImagingError DrawRotatedPart(int c, const PartTable& parts, const PartPictureArray& partLead,
                                       platform::CombineBatch& target, const PartPlace& place,
                                       PartLayers layers) {
    const PartRecord& part = parts[c];
    // An empty box counts as success, so a caller that stops on errors carries on with its other
    // parts.
    if (HasEmptyBox(part)) {
        return platform::kImagingOk;
    }
    for (const Layer& layer : common::kPartLayers) {
        if (!Includes(layers, layer)) {
            continue;
        }
        platform::Picture box;
        if (const auto error = CutBox(part, PictureOf(partLead, c, layer), layer, box)) {
            return error;
        }
        // Only the cut box is turned, so partLead keeps its pictures upright. The layer's fill is
        // passed here as it was to CutBox, and the result is added at the stored Width and Height,
        // without the deltas.
        if (const auto error = platform::Rotate(box, part.Angle, false, layer.fill, target.threads())) {
            return error;
        }
        if (const auto error = target.Add(place.x + place.offX, place.y + place.offY, part.Width, part.Height,
                                          box, 0, 0, layer.flags)) {
            return error;
        }
    }
    return platform::kImagingOk;
}

platform::ImagingError DrawScaledPart(int c, const PartTable& parts, const PartPictureArray& partLead,
                                      platform::CombineBatch& target, const PartPlace& place) {
    const PartRecord& part = parts[c];
    if (HasEmptyBox(part)) {
        return platform::kImagingOk;
    }
    for (const Layer& layer : common::kPartLayers) {
        // Each layer starts from its own scratch, since turning and resizing change it in place.
        platform::Picture scratch = PictureOf(partLead, c, layer);
        // The turn comes before DrawScaledLayer cuts or resizes, so StdX and StdY are applied to
        // the turned picture, unlike in DrawRotatedPart, which cuts first.
        if (part.Angle != 0) {
            if (const auto error =
                    platform::Rotate(scratch, part.Angle, false, layer.fill, target.threads())) {
                return error;
            }
        }
        if (const auto error = DrawScaledLayer(c, part, scratch, target, place, layer)) {
            return error;
        }
    }
    return platform::kImagingOk;
}

platform::ImagingError DrawPlainPart(int c, const PartTable& parts, const PartPictureArray& partLead,
                                     platform::Picture& target, int left, int top, int srcLeft, int srcTop) {
    // The lambda passes a CombineBatch, which selects the batch overload; passing the Picture
    // would call this function again.
    return LaidAtOnce(target, [&](platform::CombineBatch& batch) {
        return DrawPlainPart(c, parts, partLead, batch, left, top, srcLeft, srcTop);
    });
}

platform::ImagingError DrawRotatedPart(int c, const PartTable& parts, const PartPictureArray& partLead,
                                       platform::Picture& target, const PartPlace& place, PartLayers layers) {
    return LaidAtOnce(target, [&](platform::CombineBatch& batch) {
        return DrawRotatedPart(c, parts, partLead, batch, place, layers);
    });
}

platform::ImagingError DrawScaledPart(int c, const PartTable& parts, const PartPictureArray& partLead,
                                      platform::Picture& target, const PartPlace& place) {
    return LaidAtOnce(target, [&](platform::CombineBatch& batch) {
        return DrawScaledPart(c, parts, partLead, batch, place);
    });
}

} // namespace frame
