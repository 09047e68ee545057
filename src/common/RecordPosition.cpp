/*
 * Two signal handlers record the recordset's position before and after each move, and the way back
 * replays the earlier one.
 */
#include "common/RecordPosition.h"

#include "platform/data/DataControl.h"

namespace common {

void RecordPosition::Track(platform::DataControl& control, QObject* context) {
    QObject::connect(&control, &platform::DataControl::Validate, context,
                     [this, &control] { OldPosition = control.Recordset().AbsolutePosition(); });
    QObject::connect(&control, &platform::DataControl::Reposition, context,
                     [this, &control] { NewPosition = control.Recordset().AbsolutePosition(); });
}

void RecordPosition::ReturnToOldRow(platform::Recordset& recordset) const {
    const int32_t previous = OldPosition;
    // Move counts from the current row, so the first row is the starting point: a stored 3 lands
    // three rows after it.
    recordset.MoveFirst();
    recordset.Move(previous);
}

} // namespace common
