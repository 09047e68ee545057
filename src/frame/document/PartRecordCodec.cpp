/*
 * Converts a part record to and from its fixed byte layout in the portrait document. Writing
 * appends the fields in sequence, while reading takes them from fixed offsets, so the two lists
 * must keep the same order and widths. Bytes are assembled by shifting, which makes the layout
 * independent of the machine's byte order.
 */
#include "frame/document/PartRecordCodec.h"

namespace frame {

namespace {

void Append16(QByteArray& out, int16_t value) {
    // Going through the unsigned type keeps the shift free of sign bits: -2 becomes 0xFFFE and is
    // stored as FE FF.
    const auto bits = static_cast<uint16_t>(value);
    out.append(static_cast<char>(bits & 0xFF));
    out.append(static_cast<char>(bits >> 8));
}

void Append32(QByteArray& out, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        out.append(static_cast<char>((bits >> shift) & 0xFF));
    }
}

uint8_t Byte(const char* data, int offset) {
    return static_cast<uint8_t>(data[offset]);
}

int16_t Read16(const char* data, int offset) {
    return static_cast<int16_t>(Byte(data, offset) | (Byte(data, offset + 1) << 8));
}

int32_t Read32(const char* data, int offset) {
    uint32_t bits = 0;
    // Starts at the highest byte, which is stored last, so that each shift moves the earlier bytes
    // up into place.
    for (int i = 3; i >= 0; --i) {
        bits = (bits << 8) | Byte(data, offset + i);
    }
    return static_cast<int32_t>(bits);
}

} // namespace

void AppendPartRecord(QByteArray& out, const PartRecord& record) {
    Append16(out, record.FileNo);
    Append16(out, record.X);
    Append16(out, record.Y);
    Append16(out, record.StdX);
    Append16(out, record.StdY);
    Append16(out, record.Width);
    Append16(out, record.Height);
    Append16(out, record.DeltaW);
    Append16(out, record.DeltaH);
    Append16(out, record.Extra);
    // Angle is the one 32-bit field: it takes bytes 20 to 23, which puts the steps at 24 and 26.
    Append32(out, record.Angle);
    Append16(out, record.StepX);
    Append16(out, record.StepY);
}

PartRecord ReadPartRecord(const char* data, int recordBytes) {
    PartRecord record;
    record.FileNo = Read16(data, 0);
    record.X = Read16(data, 2);
    record.Y = Read16(data, 4);
    record.StdX = Read16(data, 6);
    record.StdY = Read16(data, 8);
    record.Width = Read16(data, 10);
    record.Height = Read16(data, 12);
    record.DeltaW = Read16(data, 14);
    record.DeltaH = Read16(data, 16);
    record.Extra = Read16(data, 18);
    record.Angle = Read32(data, 20);
    // An older record ends at byte 24, so reading on would run into the next record or past the
    // end of the data.
    if (recordBytes >= kPartRecordBytes) {
        record.StepX = Read16(data, 24);
        record.StepY = Read16(data, 26);
    }
    return record;
}

} // namespace frame
