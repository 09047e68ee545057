#include "partsmgr/OwnBox.h"

#include "common/PartLayers.h"
#include "common/PartsTable.h"
#include "platform/picture/Combine.h"

namespace partsmgr {

namespace {

// The box of one layer on the layer's neutral fill, so that a box reaching past the picture is
// padded as everywhere a part is cut.
platform::ImagingError CutBox(const common::PartRow& row, const common::PartLayer& layer,
                              platform::Picture& cut) {
    const platform::Picture& source = layer.Of(row.Mask, row.Main);
    if (const auto error = cut.CreateBlank(row.Width, row.Height, source.Bits())) {
        return error;
    }
    if (const auto error = cut.Fill(layer.fill)) {
        return error;
    }
    return platform::Combine(cut, 0, 0, row.Width, row.Height, source, row.X, row.Y, layer.flags);
}

} // namespace

void KeepOwnBox(common::PartRow& row) {
    if (common::PairPartner(row.PictureID) == 0 || row.Main.IsNull() || row.Mask.IsNull()) {
        return;
    }
    platform::Picture mask;
    platform::Picture main;
    // A box that cannot be cut (empty, or no memory) leaves the whole pictures: the pair is
    // still a fair view of the part.
    if (CutBox(row, common::kMaskLayer, mask) || CutBox(row, common::kMainLayer, main)) {
        return;
    }
    row.Mask = std::move(mask);
    row.Main = std::move(main);
}

} // namespace partsmgr
