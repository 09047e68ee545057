#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace imaging {

// The handles of the open image windows, largest first, with one spare slot at the end:
// entries 0..KidCount-1 are the windows, entry KidCount is the spare. Image windows enter on
// load (KidCount + 1, RedimKids, AddKid) and leave on close (RemoveKid, KidCount - 1, RedimKids).
struct ChildWindowList {
    int16_t KidCount = 0;
    std::vector<int32_t> Kids; // empty until the first image window opens

    // Resizes the list to KidCount + 1 entries, keeping those that stay; a new entry is 0.
    void RedimKids();
    // Stores the handle at KidCount - 1 (the former spare slot), then sorts.
    void AddKid(int32_t child);
    // Every listed entry equal to the handle becomes 0, then sorts, which moves it to the end.
    void RemoveKid(int32_t child);
    // Entries 0..KidCount-1 into descending order.
    void SortKids();
    // The largest listed index holding the handle; 0 when none does.
    int16_t FindKid(int32_t child) const;
    // The captions of the listed windows in list order, joined by ";". Each caption is cut to the
    // 159 bytes its Shift-JIS text may take, never inside a character.
    QString BuildKidList(const std::function<QString(int32_t)>& captionOf) const;
};

} // namespace imaging
