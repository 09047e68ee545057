#include "compose/CanvasPopupItems.h"

#include "compose/CanvasGeometry.h"
#include "frame/PartEdits.h"

#include <algorithm>

namespace compose {

namespace {

DeleteItem Leaf(const QString& array, int index, const QString& caption, std::vector<int> categories) {
    return {array + QString::number(index), caption, std::move(categories), {}};
}

DeleteItem Submenu(const QString& array, int index, const QString& caption, std::vector<DeleteItem> items) {
    return {array + QString::number(index), caption, {}, std::move(items)};
}

std::vector<DeleteItem> MakeItems() {
    const QString parts = QStringLiteral("menuP2Parts");
    const QString kami = QStringLiteral("menuP2PartsKami");
    const QString kao = QStringLiteral("menuP2PartsKao");
    const QString mayu = QStringLiteral("menuP2PartsMayu");
    const QString me = QStringLiteral("menuP2PartsMe");
    const QString all = QStringLiteral("全部");
    const QString both = QStringLiteral("両方");
    return {
        Leaf(parts, 1, QStringLiteral("背景"), {1}),
        Submenu(parts, 2, QStringLiteral("髪"),
                {Leaf(kami, 1, all, {3, 19}), Leaf(kami, 2, QStringLiteral("髪型"), {3}),
                 Leaf(kami, 3, QStringLiteral("前髪"), {19})}),
        Submenu(parts, 3, QStringLiteral("顔"),
                {Leaf(kao, 1, all, {7, 6, 8, 13, 14, 15, 16, 9, 10, 11, 12}),
                 Leaf(kao, 2, QStringLiteral("輪郭"), {7}), Leaf(kao, 3, QStringLiteral("耳"), {6}),
                 Submenu(kao, 4, QStringLiteral("まゆげ"),
                         {Leaf(mayu, 1, both, {9, 10}), Leaf(mayu, 2, QStringLiteral("右まゆげ"), {9}),
                          Leaf(mayu, 3, QStringLiteral("左まゆげ"), {10})}),
                 Submenu(kao, 5, QStringLiteral("目"),
                         {Leaf(me, 1, both, {11, 12}), Leaf(me, 2, QStringLiteral("右目"), {11}),
                          Leaf(me, 3, QStringLiteral("左目"), {12})}),
                 Leaf(kao, 6, QStringLiteral("しわ"), {8}), Leaf(kao, 7, QStringLiteral("口"), {13}),
                 Leaf(kao, 8, QStringLiteral("鼻"), {14}), Leaf(kao, 9, QStringLiteral("ほくろ"), {15}),
                 Leaf(kao, 10, QStringLiteral("ひげ"), {16})}),
        Leaf(parts, 4, QStringLiteral("体"), {4}),
        Leaf(parts, 5, QStringLiteral("動物の体"), {5}),
        Leaf(parts, 6, QStringLiteral("ﾕｰｻﾞ"), {2}),
        Leaf(parts, 7, QStringLiteral("ｵﾌﾟｼｮﾝ"), {17}),
        Leaf(parts, 8, QStringLiteral("めがね"), {18}),
        Leaf(parts, 9, QStringLiteral("帽子"), {20}),
        Leaf(parts, 10, QStringLiteral("動物の頭"), {21}),
        Leaf(parts, 11, QStringLiteral("ふきだし"), {22}),
    };
}

int PresentCount(const std::vector<int>& categories, const frame::PartTable& parts) {
    return static_cast<int>(
        std::count_if(categories.begin(), categories.end(), [&](int c) { return parts[c].FileNo != 0; }));
}

} // namespace

const std::vector<DeleteItem>& EmptySpotDeleteItems() {
    static const std::vector<DeleteItem> items = MakeItems();
    return items;
}

bool IsDeleteItemEnabled(const DeleteItem& item, const frame::PartTable& parts) {
    if (!item.submenu.empty()) {
        return std::any_of(item.submenu.begin(), item.submenu.end(),
                           [&](const DeleteItem& below) { return IsDeleteItemEnabled(below, parts); });
    }
    const int needed = item.categories.size() == 1 ? 1 : 2;
    return PresentCount(item.categories, parts) >= needed;
}

void DeleteParts(frame::PortraitState& state, const std::vector<int>& categories, frame::FrameUi& ui) {
    for (const int c : categories) {
        frame::ClearPart(state, c, ui);
        state.Cur_FileNo[c] = 0;
    }
}

void RestoreStandardPosition(frame::PortraitState& state, int c) {
    const frame::PartRecord& part = state.Parts_Big[c];
    SetPartPlace(state, c, part.StdX, part.StdY);
}

void RestoreStandardSize(frame::PortraitState& state, int c) {
    state.Parts_Big[c].DeltaW = 0;
    state.Parts_Big[c].DeltaH = 0;
}

} // namespace compose
