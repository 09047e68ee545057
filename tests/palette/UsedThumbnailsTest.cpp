/*
 * Checks which palette slots are marked as showing the part that the portrait uses.
 */
#include "common/Category.h"
#include "palette/PaletteActions.h"
#include "palette/PaletteTables.h"

#include <gtest/gtest.h>

namespace {

palette::ThumbSlots Slots(std::initializer_list<int> fileNos) {
    palette::ThumbSlots shown;
    size_t i = 0;
    for (const int fileNo : fileNos) {
        shown[i].FileNo = static_cast<int16_t>(fileNo);
        // Number 0 stands for a blank slot: it gets no main picture, and slots beyond the list
        // keep their defaults.
        if (fileNo != 0) {
            shown[i].Main.pixels() = QImage(2, 2, QImage::Format_RGB32);
        }
        ++i;
    }
    return shown;
}

TEST(UsedThumbnailsTest, MarksThePartInUseAndALeftOnlyPair) {
    frame::PortraitState portrait;
    portrait.Cur_FileNo[13] = 1603;
    using Marks = std::array<bool, palette::kSlotCount>;
    EXPECT_EQ(palette::UsedThumbnails(portrait, 13, Slots({1601, 1602, 1603, 1604, 1605})),
              (Marks{false, false, true, false, false}));

    // Eyebrows: the right one removed, the left one kept.
    portrait.Cur_FileNo[9] = 0;
    // Category 9 is asked for but holds 0, so the mark on 1602 can only come from the left side of
    // the pair.
    portrait.Cur_FileNo[10] = 1602;
    portrait.Parts_Big[common::kLeftBrowCategory].FileNo = 1602;
    EXPECT_EQ(palette::UsedThumbnails(portrait, 9, Slots({1601, 1602, 0, 0, 0})),
              (Marks{false, true, false, false, false}));
    // No part in the portrait: blank slots, whatever number they kept, stay unmarked.
    EXPECT_EQ(palette::UsedThumbnails(frame::PortraitState{}, 9, Slots({0, 0, 0, 0, 0})), Marks{});
    // Only slot 0 gets a picture here. The number in use, 1603, is then set without one, which
    // must not earn a mark.
    palette::ThumbSlots kept = Slots({1601, 0, 0, 0, 0});
    kept[common::kBackgroundCategory].FileNo = 1603;
    EXPECT_EQ(palette::UsedThumbnails(portrait, 13, kept), Marks{});
}

} // namespace
