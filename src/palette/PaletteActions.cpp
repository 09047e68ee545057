#include "palette/PaletteActions.h"

#include "common/PartsTable.h"
#include "frame/composition/PartEdits.h"
#include "palette/PaletteTables.h"

namespace palette {

namespace {

// The right part of a pair with its left partner; 0 for the partner of any other category.
int LeftPartner(int category) {
    const int partner = common::PairPartner(category);
    return partner > category ? partner : 0;
}

void NoteUsed(frame::PortraitState& portrait, int c) {
    portrait.Cur_FileNo[static_cast<size_t>(c)] = portrait.Parts_Big[static_cast<size_t>(c)].FileNo;
}

} // namespace

void EraseChosenPart(frame::PortraitState& portrait, int category, int side,
                     frame::FigurePositionSwitch& figure) {
    const int partner = LeftPartner(category);
    if (partner != 0 && side != kRightOnly) {
        frame::ClearPart(portrait, partner, figure);
    }
    if (partner == 0 || side != kLeftOnly) {
        frame::ClearPart(portrait, category, figure);
    }
    NoteUsed(portrait, category);
    if (partner != 0) {
        NoteUsed(portrait, partner);
    }
}

std::array<bool, kSlotCount> UsedThumbnails(const frame::PortraitState& portrait, int category,
                                            const ThumbSlots& shown) {
    std::array<bool, kSlotCount> used{};
    const int partner = LeftPartner(category);
    const int16_t inUse = portrait.Cur_FileNo[static_cast<size_t>(category)];
    const bool partnerPlaced = partner != 0 && portrait.Parts_Big[static_cast<size_t>(partner)].FileNo != 0;
    const int16_t partnerInUse = partnerPlaced ? portrait.Cur_FileNo[static_cast<size_t>(partner)] : 0;
    for (size_t i = 0; i < used.size(); ++i) {
        const ThumbSlot& slot = shown[i];
        used[i] = !slot.Blank() && slot.FileNo != 0 && (slot.FileNo == inUse || slot.FileNo == partnerInUse);
    }
    return used;
}

} // namespace palette
