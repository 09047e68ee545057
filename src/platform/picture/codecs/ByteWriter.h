#pragma once

#include <QByteArray>
#include <cstdint>

namespace platform {

// Little-endian appends to a byte block.
class ByteWriter {
public:
    explicit ByteWriter(QByteArray& bytes) : bytes_(bytes) {}

    void U8(uint32_t v) { bytes_.append(static_cast<char>(v & 0xFF)); }
    void U16(uint32_t v) {
        U8(v);
        U8(v >> 8);
    }
    void U32(uint32_t v) {
        U16(v & 0xFFFF);
        U16(v >> 16);
    }
    void Zeros(qsizetype count) { bytes_.append(count, '\0'); }
    // Overwrites a 32-bit field written earlier (sizes known only at the end).
    void PatchU32(qsizetype at, uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            bytes_[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
        }
    }
    qsizetype size() const { return bytes_.size(); }

private:
    QByteArray& bytes_;
};

} // namespace platform
