#pragma once

#include <QByteArray>
#include <cstdint>

namespace platform {

// Little-endian reads from a byte block that never run past its end: a read beyond it gives 0
// and marks the reader failed, so a parser checks `ok()` once after a group of reads.
class ByteReader {
public:
    explicit ByteReader(const QByteArray& bytes, qsizetype begin = 0, qsizetype end = -1)
        : data_(reinterpret_cast<const uint8_t*>(bytes.constData())),
          end_(end < 0 || end > bytes.size() ? bytes.size() : end), pos_(begin) {}

    bool ok() const { return ok_; }
    qsizetype pos() const { return pos_; }
    qsizetype end() const { return end_; }
    qsizetype remaining() const { return pos_ < end_ ? end_ - pos_ : 0; }

    void Seek(qsizetype pos) {
        if (pos < 0 || pos > end_) {
            ok_ = false;
            pos_ = end_;
        } else {
            pos_ = pos;
        }
    }
    void Skip(qsizetype count) { Seek(pos_ + count); }

    // The next `count` bytes, or nullptr (and failed) when fewer remain.
    const uint8_t* Take(qsizetype count) {
        if (count < 0 || count > remaining()) {
            ok_ = false;
            pos_ = end_;
            return nullptr;
        }
        const uint8_t* p = data_ + pos_;
        pos_ += count;
        return p;
    }

    uint8_t U8() {
        const uint8_t* p = Take(1);
        return p ? p[0] : 0;
    }
    uint16_t U16() {
        const uint8_t* p = Take(2);
        return p ? static_cast<uint16_t>(p[0] | p[1] << 8) : 0;
    }
    uint32_t U32() {
        const uint8_t* p = Take(4);
        return p ? static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                       static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24
                 : 0;
    }
    int16_t I16() { return static_cast<int16_t>(U16()); }
    int32_t I32() { return static_cast<int32_t>(U32()); }

private:
    const uint8_t* data_;
    qsizetype end_;
    qsizetype pos_;
    bool ok_ = true;
};

} // namespace platform
