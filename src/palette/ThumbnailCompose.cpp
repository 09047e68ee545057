#include "palette/ThumbnailCompose.h"

#include "common/PartLayers.h"
#include "common/PartsTable.h"
#include "frame/composition/ColorVariant.h"
#include "frame/composition/PartEdits.h"
#include "palette/PaletteTables.h"
#include "platform/system/Rounding.h"

#include <algorithm>

namespace palette {

namespace {

// A thumbnail is only a preview: a layer that cannot be drawn (out of memory) leaves the rest of
// the thumbnail as drawn, and the composition reports the failure once the part is chosen.

bool IsStretched(const frame::PartRecord& record, int category) {
    return common::IsFaceAdjustedCategory(category) && (record.DeltaW != 0 || record.DeltaH != 0);
}

// The candidate's main picture in the palette's colour.
platform::Picture MainCopy(const ThumbnailScene& scene, const ThumbSlot& slot) {
    platform::Picture copy = slot.Main;
    if (scene.colorMode != 0 && scene.colorMode != 5) {
        static_cast<void>(frame::ApplyColorVariant(copy, scene.colorMode));
    }
    return copy;
}

// Resamples copies of a part's layers to the stretched size, together as the canvas does, and lays
// them on centred on (x, y).
void LayStretched(platform::Picture& target, const platform::Picture& mask, const platform::Picture& main,
                  const frame::PartRecord& r) {
    const int width = r.Width + r.DeltaW;
    const int height = r.Height + r.DeltaH;
    if (width <= 0 || height <= 0) {
        return;
    }
    platform::Picture sizedMask = mask;
    platform::Picture sizedMain = main;
    if (common::SizePartLayers(sizedMask, sizedMain, width, height)) {
        return;
    }
    static_cast<void>(common::LayPart(target, r.X - r.DeltaW / 2.0, r.Y - r.DeltaH / 2.0, width, height,
                                      sizedMask, sizedMain, 0, 0));
}

void LayPart(platform::Picture& target, const platform::Picture& mask, const platform::Picture& main,
             const frame::PartRecord& r, bool stretched) {
    if (stretched) {
        LayStretched(target, mask, main, r);
    } else if (r.Width != 0 && r.Height != 0) {
        static_cast<void>(common::LayPart(target, r.X, r.Y, r.Width, r.Height, mask, main, r.StdX, r.StdY));
    }
}

// The user image's one-third record and pictures hold its full size: reduced here.
void LayUserImage(platform::Picture& target, const ThumbnailScene& scene, const frame::PartRecord& r) {
    if (r.Width == 0 || r.Height == 0) {
        return;
    }
    const int width = static_cast<int>(platform::RoundHalfEven(r.Width / 3.0));
    const int height = static_cast<int>(platform::RoundHalfEven(r.Height / 3.0));
    platform::Picture mask =
        scene.smallParts[static_cast<size_t>(frame::MaskIndex(common::kUserImageCategory))];
    platform::Picture main =
        scene.smallParts[static_cast<size_t>(frame::MainIndex(common::kUserImageCategory))];
    if (width > 0 && height > 0 && common::SizePartLayers(mask, main, width, height)) {
        return;
    }
    static_cast<void>(common::LayPart(target, r.X, r.Y, width, height, mask, main, 0, 0));
}

// The one-third record of place category c as overlays use it: the option part's record is
// taken from its preview geometry, and for an option candidate from the candidate's row.
frame::PartRecord OverlayRecord(const ThumbnailScene& scene, const ThumbSlot& slot, int c, bool candidate) {
    frame::PartRecord r = scene.portrait.Parts_Small[static_cast<size_t>(c)];
    if (c != common::kOptionCategory) {
        return r;
    }
    const frame::PortraitState& p = scene.portrait;
    r.StdX = p.OptionPreviewX;
    r.StdY = p.OptionPreviewY;
    r.Width = p.OptionPreviewW;
    r.Height = p.OptionPreviewH;
    r.X = p.OptionPreviewPosX;
    r.Y = p.OptionPreviewPosY;
    if (candidate && scene.category == common::kOptionCategory && scene.displayMode == kOverlay) {
        // Each candidate at its own default place, moved as far as the portrait's option part.
        frame::TakeRowGeometry(r, slot);
        r.X = platform::ToInt16(r.StdX - (p.OptionPreviewX - p.OptionPreviewPosX));
        r.Y = platform::ToInt16(r.StdY - (p.OptionPreviewY - p.OptionPreviewPosY));
    }
    return r;
}

// The top-left corner of the blank base, as large as the thumbnail is drawn (the whole base
// for a size of 0): the cell fits a thumbnail whole, so a larger blank would shrink its parts.
platform::Picture BlankThumbnail(const platform::Picture& base, int width, int height) {
    const int w = width > 0 ? std::min(width, base.Width()) : base.Width();
    const int h = height > 0 ? std::min(height, base.Height()) : base.Height();
    return platform::Picture(base.pixels().copy(0, 0, w, h), base.Bits());
}

int Third(int value) {
    return static_cast<int>(platform::RoundHalfEven(value / 3.0));
}

platform::Picture DrawOverlay(const ThumbnailScene& scene, const ThumbSlot& slot,
                              const platform::Picture& main) {
    // The portrait at one third of its canvas.
    platform::Picture thumbnail =
        BlankThumbnail(scene.base, Third(scene.portrait.CanvasWidth), Third(scene.portrait.CanvasHeight));
    const int partner = common::PairPartner(scene.category);
    for (int place = 1; place <= frame::kCategoryCount; ++place) {
        const int c = scene.portrait.Layer_Order[static_cast<size_t>(place)];
        if (c < 1 || c > frame::kCategoryCount) {
            continue;
        }
        const bool candidate = c == scene.category || (partner > scene.category && c == partner);
        const frame::PartRecord r = OverlayRecord(scene, slot, c, candidate);
        if (candidate) {
            LayPart(thumbnail, slot.Mask, main, r, IsStretched(r, c));
            continue;
        }
        const bool ticked = scene.settings.OverlayPartFlags[static_cast<size_t>(c)] == -1;
        if (!ticked || scene.portrait.Parts_Big[static_cast<size_t>(c)].FileNo == 0) {
            continue;
        }
        if (!IsStretched(r, c) && c == common::kUserImageCategory) {
            LayUserImage(thumbnail, scene, r);
            continue;
        }
        LayPart(thumbnail, scene.smallParts[static_cast<size_t>(frame::MaskIndex(c))],
                scene.smallParts[static_cast<size_t>(frame::MainIndex(c))], r, IsStretched(r, c));
    }
    return thumbnail;
}

} // namespace

platform::Picture DrawThumbnail(const ThumbnailScene& scene, const ThumbSlot& slot) {
    if (slot.Blank()) {
        return {};
    }
    const platform::Picture main = MainCopy(scene, slot);
    if (scene.displayMode == kOverlay) {
        return DrawOverlay(scene, slot, main);
    }
    const platform::Picture single = common::ComposePart(main, slot.Mask);
    const frame::PartRecord& own = scene.portrait.Parts_Small[static_cast<size_t>(scene.category)];
    if (scene.displayMode == kMiddleRowAlone || !IsStretched(own, scene.category)) {
        return single;
    }
    // Stretched like the portrait's part, by half the stretch on each side of the origin, on a
    // blank as large as the part's own thumbnail.
    platform::Picture thumbnail = BlankThumbnail(scene.base, single.Width(), single.Height());
    frame::PartRecord atOrigin = own;
    atOrigin.X = 0;
    atOrigin.Y = 0;
    LayStretched(thumbnail, slot.Mask, main, atOrigin);
    return thumbnail;
}

void UpdateThumbnailRow(ThumbnailRow& row, PageStep step,
                        const std::function<platform::Picture(int slot)>& draw) {
    switch (step) {
    case PageStep::Forward:
        std::move(row.begin() + 1, row.end(), row.begin());
        row[kSlotCount - 1] = draw(kSlotCount - 1);
        break;
    case PageStep::Back:
        std::move_backward(row.begin(), row.end() - 1, row.end());
        row[0] = draw(0);
        break;
    case PageStep::Whole:
        for (int slot = 0; slot < kSlotCount; ++slot) {
            row[static_cast<size_t>(slot)] = draw(slot);
        }
        break;
    }
}

} // namespace palette
