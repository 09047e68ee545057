#pragma once

#include "frame/state/PartRecord.h"

#include <QByteArray>

namespace frame {

// Bytes of one record in the portrait document: the current form, and the older form
// that ends after Angle.
inline constexpr int kPartRecordBytes = 28;
inline constexpr int kOldPartRecordBytes = 24;

// Appends the record as 28 little-endian bytes.
void AppendPartRecord(QByteArray& out, const PartRecord& record);

// Reads a record from `recordBytes` bytes at `data` (28, or 24 for the older form, whose
// steps read as 0). The caller guarantees that many bytes.
PartRecord ReadPartRecord(const char* data, int recordBytes);

} // namespace frame
