/*
 * Checks that the tracker holds the row positions before and after a cursor move and can put the
 * cursor back.
 */
#include "PaletteFixture.h"
#include "platform/data/Recordset.h"

namespace {

using RecordPositionTest = PaletteFixture;

TEST_F(RecordPositionTest, FollowsMovesAndStepsBack) {
    Open(StandardCategories());
    Rows().SetAbsolutePosition(4);
    Rows().Move(3);
    EXPECT_EQ(tracking.OldPosition, 4);
    EXPECT_EQ(tracking.NewPosition, 7);
    tracking.ReturnToOldRow(Rows());
    EXPECT_EQ(Rows().AbsolutePosition(), 4);

    Rows().MoveLast();
    const int last = Rows().AbsolutePosition();
    // Stepping past the last row leaves no current row, hence -1, while OldPosition still names a
    // row to return to.
    Rows().MoveNext();
    EXPECT_EQ(tracking.OldPosition, last);
    EXPECT_EQ(tracking.NewPosition, -1);
    tracking.ReturnToOldRow(Rows());
    EXPECT_EQ(Rows().AbsolutePosition(), last);
}

} // namespace
