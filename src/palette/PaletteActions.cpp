/*
 * Decides which thumbnails on the shown page are marked as in use, by comparing their file numbers
 * with the portrait's.
 */
#include "palette/PaletteActions.h"

#include "frame/composition/PartEdits.h"
#include "palette/PaletteTables.h"

namespace palette {

std::array<bool, kSlotCount> UsedThumbnails(const frame::PortraitState& portrait, int category,
                                            const ThumbSlots& shown) {
    std::array<bool, kSlotCount> used{};
    const int partner = frame::LeftPartner(category);
    const int16_t inUse = portrait.Cur_FileNo[static_cast<size_t>(category)];
    const bool partnerPlaced = partner != 0 && portrait.Parts_Big[static_cast<size_t>(partner)].FileNo != 0;
    // A partner that is not placed counts as 0, which matches no slot because the loop rejects
    // file number 0.
    const int16_t partnerInUse = partnerPlaced ? portrait.Cur_FileNo[static_cast<size_t>(partner)] : 0;
    for (size_t i = 0; i < used.size(); ++i) {
        const ThumbSlot& slot = shown[i];
        used[i] = !slot.Blank() && slot.FileNo != 0 && (slot.FileNo == inUse || slot.FileNo == partnerInUse);
    }
    return used;
}

} // namespace palette
