/*
 * Holds the tree of delete commands for the canvas's empty-spot menu and decides which of them
 * apply to a portrait. Leaf and Submenu make the nodes, MakeItems assembles them, and
 * EmptySpotDeleteItems hands out the one finished list by reference. IsDeleteItemEnabled walks
 * down from a node and counts present parts in the table it is given, so the tree itself holds no
 * portrait state.
 */
#include "compose/CanvasPopupItems.h"

#include "common/Category.h"

#include <algorithm>

namespace compose {

namespace {

using namespace common;

// The empty submenu is what marks an item as a leaf, both for the enabling test and for the code
// that builds the menu.
DeleteItem Leaf(const QString& array, int index, const QString& caption, std::vector<int> categories) {
    return {array + QString::number(index), caption, std::move(categories), {}};
}

// An item for one category under that category's own caption.
DeleteItem Leaf(const QString& array, int index, Category category) {
    return Leaf(array, index, CategoryCaption(category), {category});
}

// A submenu has no categories of its own; what it can delete is found only through the items below
// it.
DeleteItem Submenu(const QString& array, int index, const QString& caption, std::vector<DeleteItem> items) {
    return {array + QString::number(index), caption, {}, std::move(items)};
}

// The index given to an item becomes part of its name and does not set its place. Reordering the
// entries changes the menu but keeps the names, while renumbering them changes the names.
std::vector<DeleteItem> MakeItems() {
    const QString parts = QStringLiteral("menuP2Parts");
    const QString kami = QStringLiteral("menuP2PartsKami");
    const QString kao = QStringLiteral("menuP2PartsKao");
    const QString mayu = QStringLiteral("menuP2PartsMayu");
    const QString me = QStringLiteral("menuP2PartsMe");
    const QString all = QStringLiteral("全部");
    const QString both = QStringLiteral("両方");
    return {
        Leaf(parts, 1, kBackgroundCategory),
        Submenu(parts, 2, QStringLiteral("髪"),
                {Leaf(kami, 1, all, {kHairstyleCategory, kFringeCategory}), Leaf(kami, 2, kHairstyleCategory),
                 Leaf(kami, 3, kFringeCategory)}),
        Submenu(parts, 3, QStringLiteral("顔"),
                {Leaf(kao, 1, all,
                      {kContourCategory, kEarsCategory, kWrinklesCategory, kMouthCategory, kNoseCategory,
                       kMoleCategory, kBeardCategory, kRightBrowCategory, kLeftBrowCategory,
                       kRightEyeCategory, kLeftEyeCategory}),
                 Leaf(kao, 2, kContourCategory), Leaf(kao, 3, kEarsCategory),
                 Submenu(kao, 4, CategoryCaption(kRightBrowCategory),
                         {Leaf(mayu, 1, both, {kRightBrowCategory, kLeftBrowCategory}),
                          Leaf(mayu, 2, QStringLiteral("右まゆげ"), {kRightBrowCategory}),
                          Leaf(mayu, 3, QStringLiteral("左まゆげ"), {kLeftBrowCategory})}),
                 Submenu(kao, 5, CategoryCaption(kRightEyeCategory),
                         {Leaf(me, 1, both, {kRightEyeCategory, kLeftEyeCategory}),
                          Leaf(me, 2, QStringLiteral("右目"), {kRightEyeCategory}),
                          Leaf(me, 3, QStringLiteral("左目"), {kLeftEyeCategory})}),
                 Leaf(kao, 6, kWrinklesCategory), Leaf(kao, 7, kMouthCategory), Leaf(kao, 8, kNoseCategory),
                 Leaf(kao, 9, kMoleCategory), Leaf(kao, 10, kBeardCategory)}),
        Leaf(parts, 4, kBodyCategory),
        Leaf(parts, 5, kAnimalBodyCategory),
        Leaf(parts, 6, QStringLiteral("ﾕｰｻﾞ"), {kUserImageCategory}),
        Leaf(parts, 7, kOptionCategory),
        Leaf(parts, 8, kGlassesCategory),
        Leaf(parts, 9, kHatCategory),
        Leaf(parts, 10, kAnimalTopCategory),
        Leaf(parts, 11, kBalloonCategory),
    };
}

// A FileNo of zero marks an absent part.
int PresentCount(const std::vector<int>& categories, const frame::PartTable& parts) {
    return static_cast<int>(
        std::count_if(categories.begin(), categories.end(), [&](int c) { return parts[c].FileNo != 0; }));
}

} // namespace

const std::vector<DeleteItem>& EmptySpotDeleteItems() {
    // Built on the first call and kept until the program ends. The popup menus keep pointers and
    // references to these items, so the list must stay in place and unchanged.
    static const std::vector<DeleteItem> items = MakeItems();
    return items;
}

bool IsDeleteItemEnabled(const DeleteItem& item, const frame::PartTable& parts) {
    // The test recurses, so one part can enable several levels: with only the left eye present,
    // the eye submenu and the face submenu around it are both enabled.
    if (!item.submenu.empty()) {
        return std::any_of(item.submenu.begin(), item.submenu.end(),
                           [&](const DeleteItem& below) { return IsDeleteItemEnabled(below, parts); });
    }
    // With only a fringe present, the hair item for both parts counts 1 of the 2 it needs and
    // stays disabled, while the fringe's own item needs 1 and is enabled.
    const int needed = item.categories.size() == 1 ? 1 : 2;
    return PresentCount(item.categories, parts) >= needed;
}

} // namespace compose
