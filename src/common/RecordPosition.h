#pragma once

#include <cstdint>

class QObject;

namespace platform {
class DataControl;
class Recordset;
} // namespace platform

namespace common {

// Where a data control's recordset stood around its latest move: a pager uses it to notice
// that a move left its category or the table, and to step back onto the row it came from.
struct RecordPosition {
    int32_t OldPosition = 0; // AbsolutePosition just before the current row changed
    int32_t NewPosition = 0; // just after it; -1 when the move left no current row

    // Follows every move of the control's recordset (moves by code included) for as long as
    // `context` lives; `context` must not outlive this object.
    void Track(platform::DataControl& control, QObject* context);

    // Back onto the row before the latest move. OldPosition is copied first, because
    // MoveFirst itself is a move that overwrites it.
    void ReturnToOldRow(platform::Recordset& recordset) const;
};

} // namespace common
