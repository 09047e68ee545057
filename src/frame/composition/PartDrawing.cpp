#include "frame/composition/PartDrawing.h"

#include "common/Category.h"
#include "common/PartLayers.h"
#include "frame/composition/PreparedLayers.h"
#include "platform/picture/Combine.h"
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

// Both layers of a resized part made ready to lay: `mask` and `main` hold the part's whole
// pictures, or the turned boxes that stand in for them, and become what DrawScaledLayer lays,
// resampled together so that they agree at the part's edge.
platform::ImagingError ScaleLayers(int c, const PartRecord& part, platform::Threads threads,
                                   platform::Picture& mask, platform::Picture& main) {
    const int drawnW = part.Width + part.DeltaW;
    const int drawnH = part.Height + part.DeltaH;
    if (c == common::kUserImageCategory) {
        return common::SizePartLayers(mask, main, drawnW, drawnH, threads);
    }
    if (common::IsFaceAdjustedCategory(c)) {
        // Only the box is resized, so the part keeps its place inside a picture larger than it.
        for (const Layer& kind : common::kPartLayers) {
            platform::Picture& layer = kind.isMask ? mask : main;
            platform::Picture box;
            if (const auto error = CutBox(part, layer, kind, box)) {
                return error;
            }
            layer = std::move(box);
        }
        return common::SizePartLayers(mask, main, drawnW, drawnH, threads);
    }
    const int w1 =
        static_cast<int>(platform::RoundHalfEven(static_cast<float>(mask.Width()) * drawnW / part.Width));
    const int h1 =
        static_cast<int>(platform::RoundHalfEven(static_cast<float>(mask.Height()) * drawnH / part.Height));
    return common::SizePartLayers(mask, main, w1, h1, threads);
}

// Lays what ScaleLayers made of one of the part's pictures, `whole` the size of that picture.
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

// All a layer prepared from `source` for `part` depends on besides its category and kind.
PreparedLayers::Key KeyOf(const PartRecord& part, const platform::Picture& source, bool resized) {
    return {source.pixels().cacheKey(),
            0,
            part.StdX,
            part.StdY,
            part.Width,
            part.Height,
            resized ? part.DeltaW : int16_t{0},
            resized ? part.DeltaH : int16_t{0},
            part.Angle,
            resized};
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
        if (const auto error =
                kept ? kept->Get(c, layer.isMask, KeyOf(part, source, false), turn, box) : turn(box)) {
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
    const platform::Picture& maskSource = partLead[MaskIndex(c)];
    const platform::Picture& mainSource = partLead[MainIndex(c)];
    const auto scale = [&](platform::Picture& mask, platform::Picture& main) {
        if (turned) {
            for (const Layer& layer : common::kPartLayers) {
                if (const auto error = TurnBox(part, layer.Of(maskSource, mainSource), layer,
                                               target.threads(), layer.isMask ? mask : main)) {
                    return error;
                }
            }
        } else {
            mask = maskSource;
            main = mainSource;
        }
        return ScaleLayers(c, drawn, target.threads(), mask, main);
    };
    platform::Picture mask;
    platform::Picture main;
    PreparedLayers::Key key = KeyOf(part, maskSource, true);
    key.partner = mainSource.pixels().cacheKey();
    if (const auto error = kept ? kept->GetBoth(c, key, scale, mask, main) : scale(mask, main)) {
        return error;
    }
    for (const Layer& layer : common::kPartLayers) {
        const platform::Picture& source = layer.Of(maskSource, mainSource);
        const QSize whole = turned ? QSize(part.Width, part.Height) : QSize(source.Width(), source.Height());
        if (const auto error = DrawScaledLayer(c, drawn, whole, layer.Of(mask, main), target, place, layer)) {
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
