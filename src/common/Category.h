#pragma once

namespace common {

// The part categories, numbered as the table `people` stores them in PictureID and as
// documents store them in their layer order.
enum Category : int {
    kBackgroundCategory = 1,
    kUserImageCategory = 2,
    kHairstyleCategory = 3,
    kBodyCategory = 4,
    kAnimalBodyCategory = 5,
    kEarsCategory = 6,
    kContourCategory = 7,
    kWrinklesCategory = 8,
    kRightBrowCategory = 9,
    kLeftBrowCategory = 10,
    kRightEyeCategory = 11,
    kLeftEyeCategory = 12,
    kMouthCategory = 13,
    kNoseCategory = 14,
    kMoleCategory = 15,
    kBeardCategory = 16,
    kOptionCategory = 17,
    kGlassesCategory = 18,
    kFringeCategory = 19,
    kHatCategory = 20,
    kAnimalTopCategory = 21,
    kBalloonCategory = 22,
};

inline constexpr int kCategoryCount = kBalloonCategory;

// Hairstyle and fringe take a hair colour variant.
inline constexpr bool IsHairCategory(int c) {
    return c == kHairstyleCategory || c == kFringeCategory;
}

// Hairstyle, ears, contour and fringe: sized by the face adjustment about their centre.
inline constexpr bool IsFaceAdjustedCategory(int c) {
    return IsHairCategory(c) || c == kEarsCategory || c == kContourCategory;
}

} // namespace common
