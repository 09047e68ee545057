#pragma once

#include <QString>
#include <array>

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

// What a category is called where the programs name it.
struct CategoryNames {
    const char* key;       // toolbar key; empty for 10 and 12, chosen together with 9 and 11
    const char* caption;   // Pelmora's word: toolbar tips, option boxes, popup items
    const char* glyph;     // the character on its toolbar icon
    const char* partsName; // Kumivar's word; empty for 2, 10 and 12, which it does not list
};

// Index = category.
inline constexpr std::array<CategoryNames, kCategoryCount + 1> kCategoryNames{{
    {"", "", "", ""},
    {"haikei", "背景", "景", "背景"},
    {"user", "ﾕｰｻﾞﾊﾟｰﾂ", "U", ""},
    {"kamigata", "髪型", "髪", "髪型"},
    {"karada", "体", "体", "体"},
    {"anibottom", "動物の体", "獣", "動物の体"},
    {"mimi", "耳", "耳", "耳"},
    {"rinkaku", "輪郭", "輪", "輪郭"},
    {"shiwa", "しわ", "皺", "しわ"},
    {"mayuge", "まゆげ", "眉", "眉毛"},
    {"", "", "", ""},
    {"me", "目", "目", "目"},
    {"", "", "", ""},
    {"kuchi", "口", "口", "口"},
    {"hana", "鼻", "鼻", "鼻"},
    {"hokuro", "ほくろ", "黒", "ほくろ"},
    {"hige", "ひげ", "髭", "髭"},
    {"option", "ｵﾌﾟｼｮﾝ", "他", "ｵﾌﾟｼｮﾝ"},
    {"megane", "めがね", "眼", "眼鏡"},
    {"maegami", "前髪", "前", "前髪"},
    {"boushi", "帽子", "帽", "帽子"},
    {"anitop", "動物の頭", "頭", "動物の頭"},
    {"fukidashi", "ふきだし", "吹", "吹き出し"},
}};

// The names of a category; all empty for numbers outside 1..22.
const CategoryNames& NamesOf(int category);

// Category toolbar key ("haikei", "rinkaku", ...); empty where NamesOf has none.
QString CategoryKey(int category);
// Category of a toolbar key (letter case counts); 0 for an unknown key.
int CategoryOfKey(const QString& key);
// Pelmora's and Kumivar's words for a category.
QString CategoryCaption(int category);
QString CategoryPartsName(int category);

// The main window's and the palette's category toolbars show these categories in this
// order, followed by the text button.
inline constexpr std::array<Category, 20> kToolbarCategories{
    kContourCategory,   kHairstyleCategory,  kFringeCategory,  kRightEyeCategory,   kRightBrowCategory,
    kEarsCategory,      kNoseCategory,       kMouthCategory,   kBeardCategory,      kMoleCategory,
    kWrinklesCategory,  kGlassesCategory,    kOptionCategory,  kHatCategory,        kBodyCategory,
    kAnimalTopCategory, kAnimalBodyCategory, kBalloonCategory, kBackgroundCategory, kUserImageCategory,
};
// The button that ends both toolbars: it opens the text window rather than a category.
inline constexpr CategoryNames kTextButton{"moji", "文字", "字", ""};

// The categories of a plain face, in drawing order: hairstyle, ears, contour, both eyebrows,
// both eyes, mouth, nose and fringe.
inline constexpr std::array<int, 10> kFaceCategories{
    kHairstyleCategory, kEarsCategory,    kContourCategory, kRightBrowCategory, kLeftBrowCategory,
    kRightEyeCategory,  kLeftEyeCategory, kMouthCategory,   kNoseCategory,      kFringeCategory};

// Eyebrows and eyes: the categories that come as a right part and its left partner.
inline constexpr bool IsPairCategory(int c) {
    return c >= kRightBrowCategory && c <= kLeftEyeCategory;
}

// Hairstyle and fringe take a hair colour variant.
inline constexpr bool IsHairCategory(int c) {
    return c == kHairstyleCategory || c == kFringeCategory;
}

// Ears, contour and nose take a skin tone variant.
inline constexpr bool IsSkinCategory(int c) {
    return c == kEarsCategory || c == kContourCategory || c == kNoseCategory;
}

// Hairstyle, ears, contour and fringe: sized by the face adjustment about their centre.
inline constexpr bool IsFaceAdjustedCategory(int c) {
    return IsHairCategory(c) || c == kEarsCategory || c == kContourCategory;
}

} // namespace common
