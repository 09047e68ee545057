/*
 * Judges whether a category is empty by the full-size record's FileNo, but writes only one-third
 * records. The current row is read before the partner search moves the cursor.
 */
#include "frame/composition/FirstPartGeometry.h"

#include "common/PartRow.h"
#include "common/PartsTable.h"
#include "frame/composition/PartEdits.h"
#include "platform/data/Recordset.h"

namespace frame {

namespace {

bool Empty(const PortraitState& portrait, int c) {
    return portrait.Parts_Big[static_cast<size_t>(c)].FileNo == 0;
}

} // namespace

void TakeFirstPartGeometry(PortraitState& portrait, platform::Recordset& rows, int category) {
    if (!Empty(portrait, category) || !rows.HasValues()) {
        return;
    }
    const common::PartRow first = common::ReadPartRow(rows);
    TakeRowGeometry(portrait.Parts_Small[static_cast<size_t>(category)], first);
    const int partner = common::PairPartner(category);
    // Only the lower-numbered category of a pair goes on to its partner, and a partner the
    // portrait already holds keeps its geometry.
    if (partner <= category || !Empty(portrait, partner)) {
        return;
    }
    const platform::Bookmark kept = rows.GetBookmark();
    rows.FindFirst(common::PartCriteria(partner, first.FileNo));
    if (!rows.NoMatch()) {
        TakeRowGeometry(portrait.Parts_Small[static_cast<size_t>(partner)], common::ReadPartRow(rows));
    }
    rows.SetBookmark(kept);
}

} // namespace frame
