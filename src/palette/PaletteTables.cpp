/*
 * Holds the palette's fixed rules per category: toolbar button, sub-category ranges, thumbnail
 * display mode and colour variants. The functions keep no state and answer from constant tables
 * and the category tests in common. The criteria are search texts that SubCategoryJumps hands to
 * the recordset, and an entry's position in its list is the index used there.
 */
#include "palette/PaletteTables.h"

#include "common/Category.h"

#include <algorithm>
#include <array>

namespace palette {

namespace {

// The "その他" entries come last although their ranges lie between the others.
constexpr SubCategory kBackgrounds[] = {
    {"宇宙", "PictureID = 1 and FileNo >= 1601 and FileNo <= 1700"},
    {"ガレキ", "PictureID = 1 and FileNo >= 1701 and FileNo <= 1750"},
    {"未来", "PictureID = 1 and FileNo >= 1751 and FileNo <= 1800"},
    {"季節", "PictureID = 1 and FileNo >= 1801 and FileNo <= 2000"},
    {"スポーツ", "PictureID = 1 and FileNo >= 2001 and FileNo <= 3000"},
    {"風景", "PictureID = 1 and FileNo >= 3001 and FileNo <= 4000"},
    {"イベント", "PictureID = 1 and FileNo >= 4001 and FileNo <= 5000"},
    {"店", "PictureID = 1 and FileNo >= 5001 and FileNo <= 6000"},
    {"星座", "PictureID = 1 and FileNo >= 6001 and FileNo <= 7000"},
    {"動物", "PictureID = 1 and FileNo >= 8001 and FileNo <= 9000"},
    {"正月", "PictureID = 1 and FileNo >= 9001 and FileNo <= 9999"},
    {"その他", "PictureID = 1 and FileNo >= 7001 and FileNo <= 8000"},
};

constexpr SubCategory kBodies[] = {
    {"上半身", "PictureID = 4 and FileNo >= 1000 and FileNo <= 1800"},
    {"普通", "PictureID = 4 and FileNo >= 1801 and FileNo <= 2000"},
    {"スポーツ", "PictureID = 4 and FileNo >= 2001 and FileNo <= 3000"},
    {"乗り物", "PictureID = 4 and FileNo >= 3001 and FileNo <= 4000"},
    {"娯楽", "PictureID = 4 and FileNo >= 4001 and FileNo <= 5000"},
    {"店員", "PictureID = 4 and FileNo >= 5001 and FileNo <= 6000"},
    {"女性", "PictureID = 4 and FileNo >= 6001 and FileNo <= 7000"},
    {"子供", "PictureID = 4 and FileNo >= 8001 and FileNo <= 9000"},
    {"その他", "PictureID = 4 and FileNo >= 7001 and FileNo <= 8000"},
};

} // namespace

// The button number is the category's position in the toolbar order, so changing that order moves
// the buttons with it.
int ButtonOfCategory(int category) {
    const auto& order = common::kToolbarCategories;
    const auto found = std::find(order.begin(), order.end(), category);
    return found != order.end() ? static_cast<int>(found - order.begin()) : -1;
}

// The spans point at constant arrays that last as long as the program, so callers may keep them. A
// category without a list gets an empty span.
std::span<const SubCategory> SubCategories(int category) {
    if (category == common::kBackgroundCategory) {
        return kBackgrounds;
    }
    if (category == common::kBodyCategory) {
        return kBodies;
    }
    return {};
}

// The listed categories are drawn alone even when the overlay option is on. For the rest any
// non-zero option wins, and the rows per part matter only without it: 3 rows give the middle one,
// other counts the one-third picture.
int DisplayModeFor(int category, int overlayMode, int recsPerPart) {
    switch (category) {
    case common::kBackgroundCategory:
    case common::kUserImageCategory:
    case common::kBodyCategory:
    case common::kAnimalBodyCategory:
    case common::kHatCategory:
    case common::kAnimalTopCategory:
    case common::kBalloonCategory:
        return kOneThirdAlone;
    default:
        if (overlayMode != 0) {
            return kOverlay;
        }
        return recsPerPart == 3 ? kMiddleRowAlone : kOneThirdAlone;
    }
}

bool TakesSkinTone(int category) {
    return common::IsSkinCategory(category);
}

bool TakesHairColor(int category) {
    return common::IsHairCategory(category);
}

// 3 is also the variant of hair button 0, so the starting colour agrees with the first button.
int InitialColorMode(int category) {
    return TakesHairColor(category) ? 3 : 0;
}

// Buttons and variants are in different orders: button 1 gives variant 2 and button 2 gives
// variant 1. A number outside 0 to 2 makes at() throw.
int SkinToneVariant(int button) {
    static constexpr std::array<int, 3> kVariants = {0, 2, 1};
    return kVariants.at(static_cast<size_t>(button));
}

// Hair variants follow on from the skin ones, so button 2 gives 5; at() throws here too for a
// number out of range.
int HairColorVariant(int button) {
    static constexpr std::array<int, 3> kVariants = {3, 4, 5};
    return kVariants.at(static_cast<size_t>(button));
}

} // namespace palette
