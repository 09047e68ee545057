#include "frame/composition/PartDrawing.h"

#include "common/Category.h"
#include "common/PartLayers.h"
#include "frame/composition/PreparedLayers.h"
#include "platform/picture/Combine.h"
#include "platform/picture/Resample.h"
#include "platform/picture/Rotate.h"
#include "platform/system/Rounding.h"

namespace frame {

namespace {

constexpr int kCopyFlags = 800;

using Layer = common::PartLayer;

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

// The part's box cut out and turned by its Angle about the box's own centre: what lies outside
// the box, such as the other half of an eye pair, can never turn into it.
platform::ImagingError TurnBox(const PartRecord& part, const platform::Picture& source, const Layer& layer,
                               platform::Threads threads, platform::Picture& box) {
    if (const auto error = CutBox(part, source, layer, box)) {
        return error;
    }
    return platform::Rotate(box, part.Angle, false, layer.fill, threads);
}

// The record of a part whose turned box stands in for its whole picture.
PartRecord BoxAtOrigin(PartRecord part) {
    part.StdX = 0;
    part.StdY = 0;
    return part;
}

// One layer of a resized part made ready to lay: `layer` holds the part's whole picture, or the
// turned box that stands in for it, and becomes what DrawScaledLayer lays.
platform::ImagingError ScaleLayer(int c, const PartRecord& part, const Layer& kind, platform::Threads threads,
                                  platform::Picture& layer) {
    const int drawnW = part.Width + part.DeltaW;
    const int drawnH = part.Height + part.DeltaH;
    if (c == common::kUserImageCategory) {
        return platform::Size(layer, drawnW, drawnH, platform::kSizeResample, threads);
    }
    if (common::IsFaceAdjustedCategory(c)) {
        // Only the box is resized, so the part keeps its place inside a picture larger than it.
        platform::Picture box;
        if (const auto error = CutBox(part, layer, kind, box)) {
            return error;
        }
        layer = std::move(box);
        return platform::Size(layer, drawnW, drawnH, platform::kSizeResample, threads);
    }
    const int w1 =
        static_cast<int>(platform::RoundHalfEven(static_cast<float>(layer.Width()) * drawnW / part.Width));
    const int h1 =
        static_cast<int>(platform::RoundHalfEven(static_cast<float>(layer.Height()) * drawnH / part.Height));
    return platform::Size(layer, w1, h1, platform::kSizeResample, threads);
}

// Lays what ScaleLayer made of the part's picture, `whole` the size of that picture.
platform::ImagingError DrawScaledLayer(int c, const PartRecord& part, QSize whole,
                                       const platform::Picture& scaled, platform::CombineBatch& target,
                                       const PartPlace& place, const Layer& kind) {
    const int drawnW = part.Width + part.DeltaW;
    const int drawnH = part.Height + part.DeltaH;
    if (c == common::kUserImageCategory) {
        return target.Add(place.x, place.y, drawnW, drawnH, scaled, 0, 0, kind.flags);
    }
    if (common::IsFaceAdjustedCategory(c)) {
        const float left = static_cast<float>(place.x) - part.DeltaW / 2.0f + place.offX;
        const float top = static_cast<float>(place.y) - part.DeltaH / 2.0f + place.offY;
        return target.Add(left, top, drawnW, drawnH, scaled, 0, 0, kind.flags);
    }
    // The scale actually reached, that of the whole picture (a turned part's box).
    const float rx = static_cast<float>(scaled.Width()) / whole.width();
    const float ry = static_cast<float>(scaled.Height()) / whole.height();
    return target.Add(place.x + place.offX, place.y + place.offY, part.Width * rx, part.Height * ry, scaled,
                      part.StdX * rx, part.StdY * ry, kind.flags);
}

// The layer `make` prepares from `source`, or the one `kept` holds from an earlier composition.
platform::ImagingError Prepare(PreparedLayers* kept, int c, const PartRecord& part, const Layer& kind,
                               const platform::Picture& source, bool resized,
                               const PreparedLayers::Make& make, platform::Picture& layer) {
    if (kept == nullptr) {
        return make(layer);
    }
    const PreparedLayers::Key key{source.pixels().cacheKey(),
                                  part.StdX,
                                  part.StdY,
                                  part.Width,
                                  part.Height,
                                  resized ? part.DeltaW : int16_t{0},
                                  resized ? part.DeltaH : int16_t{0},
                                  part.Angle,
                                  resized};
    return kept->Get(c, kind.isMask, key, make, layer);
}

} // namespace

platform::ImagingError DrawPlainPart(int c, const PartTable& parts, const PartPictureArray& partLead,
                                     platform::CombineBatch& target, int left, int top, int srcLeft,
                                     int srcTop) {
    const PartRecord& part = parts[c];
    return common::LayPart(target, left, top, part.Width, part.Height, partLead[MaskIndex(c)],
                           partLead[MainIndex(c)], srcLeft, srcTop);
}

platform::ImagingError DrawRotatedPart(int c, const PartTable& parts, const PartPictureArray& partLead,
                                       platform::CombineBatch& target, const PartPlace& place,
                                       PartLayers layers, PreparedLayers* kept) {
    const PartRecord& part = parts[c];
    if (HasEmptyBox(part)) {
        return platform::kImagingOk;
    }
    for (const Layer& layer : common::kPartLayers) {
        if (!Includes(layers, layer)) {
            continue;
        }
        const platform::Picture& source = PictureOf(partLead, c, layer);
        platform::Picture box;
        const auto turn = [&](platform::Picture& turned) {
            return TurnBox(part, source, layer, target.threads(), turned);
        };
        if (const auto error = Prepare(kept, c, part, layer, source, false, turn, box)) {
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
                                      platform::CombineBatch& target, const PartPlace& place,
                                      PreparedLayers* kept) {
    const PartRecord& part = parts[c];
    if (HasEmptyBox(part)) {
        return platform::kImagingOk;
    }
    // A turned part turns as DrawRotatedPart turns it, within its own box, and is then resized:
    // a resize neither moves a turned part nor brings in what lies beside it in its picture.
    const bool turned = part.Angle != 0;
    const PartRecord drawn = turned ? BoxAtOrigin(part) : part;
    for (const Layer& layer : common::kPartLayers) {
        const platform::Picture& source = PictureOf(partLead, c, layer);
        const QSize whole = turned ? QSize(part.Width, part.Height) : QSize(source.Width(), source.Height());
        platform::Picture scaled;
        const auto scale = [&](platform::Picture& made) {
            if (turned) {
                if (const auto error = TurnBox(part, source, layer, target.threads(), made)) {
                    return error;
                }
            } else {
                made = source;
            }
            return ScaleLayer(c, drawn, layer, target.threads(), made);
        };
        if (const auto error = Prepare(kept, c, part, layer, source, true, scale, scaled)) {
            return error;
        }
        if (const auto error = DrawScaledLayer(c, drawn, whole, scaled, target, place, layer)) {
            return error;
        }
    }
    return platform::kImagingOk;
}

platform::ImagingError DrawPlainPart(int c, const PartTable& parts, const PartPictureArray& partLead,
                                     platform::Picture& target, int left, int top, int srcLeft, int srcTop) {
    return platform::LaidAtOnce(target, [&](platform::CombineBatch& batch) {
        return DrawPlainPart(c, parts, partLead, batch, left, top, srcLeft, srcTop);
    });
}

platform::ImagingError DrawRotatedPart(int c, const PartTable& parts, const PartPictureArray& partLead,
                                       platform::Picture& target, const PartPlace& place, PartLayers layers) {
    return platform::LaidAtOnce(target, [&](platform::CombineBatch& batch) {
        return DrawRotatedPart(c, parts, partLead, batch, place, layers);
    });
}

platform::ImagingError DrawScaledPart(int c, const PartTable& parts, const PartPictureArray& partLead,
                                      platform::Picture& target, const PartPlace& place) {
    return platform::LaidAtOnce(target, [&](platform::CombineBatch& batch) {
        return DrawScaledPart(c, parts, partLead, batch, place);
    });
}

} // namespace frame
