#include "partsmgr/OwnBox.h"

#include "common/PartLayers.h"
#include "common/PartsTable.h"
#include "platform/picture/Combine.h"

namespace partsmgr {

namespace {

// One layer with everything outside the part's box set to the layer's neutral fill, at the
// stored picture's size, so that the part keeps its place and its thumbnail its scale.
platform::ImagingError ClearOutsideBox(const common::PartRow& row, const common::PartLayer& layer,
                                       platform::Picture& kept) {
    const platform::Picture& source = layer.Of(row.Mask, row.Main);
    if (const auto error = kept.CreateBlank(source.Width(), source.Height(), source.Bits())) {
        return error;
    }
    if (const auto error = kept.Fill(layer.fill)) {
        return error;
    }
    return platform::Combine(kept, row.X, row.Y, row.Width, row.Height, source, row.X, row.Y, layer.flags);
}

} // namespace

void KeepOwnBox(common::PartRow& row) {
    if (common::PairPartner(row.PictureID) == 0 || row.Main.IsNull() || row.Mask.IsNull()) {
        return;
    }
    platform::Picture mask;
    platform::Picture main;
    // Pictures that cannot be made (no memory) stay whole: the pair is still a fair view of the
    // part.
    if (ClearOutsideBox(row, common::kMaskLayer, mask) || ClearOutsideBox(row, common::kMainLayer, main)) {
        return;
    }
    row.Mask = std::move(mask);
    row.Main = std::move(main);
}

} // namespace partsmgr
