#pragma once

#include <span>

namespace palette {

// 0-based button of a category on the palette's own category toolbar; -1 when it has none.
int ButtonOfCategory(int category);

// An entry of a sub-category list: its caption and the criteria of its part-number range.
struct SubCategory {
    const char* caption;
    const char* criteria;
};
// The jump list of a category: backgrounds (1) and bodies (4) have one; others none.
std::span<const SubCategory> SubCategories(int category);

// Thumbnail display modes.
enum DisplayMode { kMiddleRowAlone = 0, kOverlay = 1, kOneThirdAlone = 2 };
// How the thumbnails of a category are drawn, given the overlay option and its rows per part.
int DisplayModeFor(int category, int overlayMode, int recsPerPart);

// Colour variant the palette starts with: the default hair colour for hairstyle and fringe,
// the part's own colours otherwise.
int InitialColorMode(int category);
// Variant of a skin-tone button (0..2) and of a hair-colour button (0..2).
int SkinToneVariant(int button);
int HairColorVariant(int button);
// Categories whose parts take a skin tone / a hair colour.
bool TakesSkinTone(int category);
bool TakesHairColor(int category);

} // namespace palette
