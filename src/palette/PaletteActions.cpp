#include "palette/PaletteActions.h"

#include "common/PartsTable.h"
#include "frame/composition/PartEdits.h"
#include "frame/state/LayerOrder.h"
#include "palette/PaletteTables.h"

namespace palette {

namespace {

constexpr int kDefaultUserPlace = 2;

// The right part of a pair with its left partner; 0 for the partner of any other category.
int LeftPartner(int category) {
    const int partner = common::PairPartner(category);
    return partner > category ? partner : 0;
}

void NoteUsed(frame::PortraitState& portrait, int c) {
    portrait.Cur_FileNo[static_cast<size_t>(c)] = portrait.Parts_Big[static_cast<size_t>(c)].FileNo;
}

int16_t& UserPlace(frame::PortraitState& portrait) {
    int16_t& place = portrait.Parts_Big[common::kUserImageCategory].Extra;
    if (place == 0) {
        place = kDefaultUserPlace;
    }
    return place;
}

int UserPlaceOf(const frame::PortraitState& portrait) {
    const int place = portrait.Parts_Big[common::kUserImageCategory].Extra;
    return place == 0 ? kDefaultUserPlace : place;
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

void MoveUserLayer(frame::PortraitState& portrait, bool up) {
    int16_t& place = UserPlace(portrait);
    if (up) {
        frame::UserLayerUp(portrait);
        ++place;
    } else {
        frame::UserLayerDown(portrait);
        --place;
    }
}

bool UserLayerCanGoDown(const frame::PortraitState& portrait) {
    return UserPlaceOf(portrait) > 1;
}

bool UserLayerCanGoUp(const frame::PortraitState& portrait) {
    return UserPlaceOf(portrait) < frame::kCategoryCount;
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
