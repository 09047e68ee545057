/*
 * Checks a list of child window handles: its descending order with a spare zero slot, the search
 * for a handle and the joined captions. KidCount belongs to the caller, so Open raises it and
 * calls RedimKids before AddKid, and Close lowers it and calls RedimKids after RemoveKid.
 */
#include "imaging/ChildWindowList.h"

#include "platform/system/ShiftJis.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace imaging;

namespace {

void Open(ChildWindowList& list, int32_t handle) {
    ++list.KidCount;
    list.RedimKids();
    list.AddKid(handle);
}

void Close(ChildWindowList& list, int32_t handle) {
    list.RemoveKid(handle);
    --list.KidCount;
    list.RedimKids();
}

} // namespace

TEST(ChildWindowListTest, HandlesStayInDescendingOrderWithASpareSlot) {
    ChildWindowList list;
    for (const int32_t handle : {100, 300, 200}) {
        Open(list, handle);
    }
    EXPECT_EQ(list.KidCount, 3);
    EXPECT_EQ(list.Kids, (std::vector<int32_t>{300, 200, 100, 0}));
    Close(list, 200);
    EXPECT_EQ(list.KidCount, 2);
    EXPECT_EQ(list.Kids, (std::vector<int32_t>{300, 100, 0}));
    EXPECT_EQ(list.FindKid(100), 1);
    EXPECT_EQ(list.FindKid(300), 0);
    // An unknown handle also gives 0, so the result alone does not show that a handle is in the
    // list.
    EXPECT_EQ(list.FindKid(999), 0);
    Close(list, 300);
    Close(list, 100);
    EXPECT_EQ(list.KidCount, 0);
    EXPECT_EQ(list.Kids, (std::vector<int32_t>{0}));
}

TEST(ChildWindowListTest, CaptionListKeepsJapaneseAndCutsLongCaptionsAtWholeCharacters) {
    ChildWindowList list;
    Open(list, 5);
    Open(list, 9);
    const QString plain = QStringLiteral("/tmp/a.bmp");
    const QString japanese = QStringLiteral("/tmp/似顔絵ﾃｽﾄ.bmp");
    auto caption = [&](int32_t handle) { return handle == 9 ? plain : japanese; };
    // Captions follow the handle order, 9 before 5, not the order of opening.
    EXPECT_EQ(list.BuildKidList(caption), plain + QStringLiteral(";") + japanese);

    const QString longCaption = QString(100, QChar(0x3042)); // 200 bytes in Shift-JIS
    const QString cut =
        list.BuildKidList([&](int32_t) { return longCaption; }).split(QLatin1Char(';')).first();
    // At two bytes each, 79 characters take 158 bytes; one more would make 160, past the 159
    // checked below.
    EXPECT_EQ(cut, QString(79, QChar(0x3042)));
    EXPECT_LE(platform::EncodeShiftJis(cut).value().size(), 159);
}
