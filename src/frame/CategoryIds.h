#pragma once

namespace frame {

// Categories that the composition core treats by name.
inline constexpr int kBackgroundCategory = 1;
inline constexpr int kUserImageCategory = 2;
inline constexpr int kHairstyleCategory = 3;
inline constexpr int kBodyCategory = 4;
inline constexpr int kAnimalBodyCategory = 5;
inline constexpr int kEarsCategory = 6;
inline constexpr int kContourCategory = 7;
inline constexpr int kRightBrowCategory = 9;
inline constexpr int kLeftBrowCategory = 10;
inline constexpr int kRightEyeCategory = 11;
inline constexpr int kLeftEyeCategory = 12;
inline constexpr int kNoseCategory = 14;
inline constexpr int kOptionCategory = 17;
inline constexpr int kGlassesCategory = 18;
inline constexpr int kFringeCategory = 19;
inline constexpr int kHatCategory = 20;
inline constexpr int kBalloonCategory = 22;

// Hairstyle and fringe take a hair colour variant.
inline constexpr bool IsHairCategory(int c) {
    return c == kHairstyleCategory || c == kFringeCategory;
}

// Hairstyle, ears, contour and fringe: sized by the face adjustment about their centre.
inline constexpr bool IsFaceAdjustedCategory(int c) {
    return IsHairCategory(c) || c == kEarsCategory || c == kContourCategory;
}

} // namespace frame
