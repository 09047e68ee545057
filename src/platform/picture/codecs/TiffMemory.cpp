/*
 * Backs a libtiff handle with a QByteArray through callbacks that share one cursor, pos_. The
 * constructor registers the object itself as client data, and the callbacks that need state cast
 * it back. The array is held by reference, so it must outlive the object. Written bytes are
 * complete only after Close, which the destructor also runs.
 */
#include "platform/picture/codecs/TiffMemory.h"

#include <cstring>
#include <limits>

namespace platform {

TiffMemory::TiffMemory(QByteArray& bytes, const char* mode) : bytes_(bytes) {
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetErrorHandlerExtR(options, OnError, this);
    TIFFOpenOptionsSetWarningHandlerExtR(options, OnWarning, this);
    tiff_ = TIFFClientOpenExt("memory", mode, this, Read, Write, Seek, CloseProc, Size, Map, Unmap, options);
    TIFFOpenOptionsFree(options);
}

int TiffMemory::OnError(TIFF*, void* self, const char*, const char*, va_list) {
    ++static_cast<TiffMemory*>(self)->errors_;
    return 1; // handled: nothing is printed
}

int TiffMemory::OnWarning(TIFF*, void* self, const char*, const char* format, va_list) {
    // libtiff goes on without a tag it could not read; for us that is a damaged file.
    if (std::strncmp(format, "IO error", 8) == 0) {
        // The match is on the format string before its arguments are filled in, so the argument
        // list need not be read.
        ++static_cast<TiffMemory*>(self)->errors_;
    }
    return 1;
}
TiffMemory::~TiffMemory() {
    Close();
}

// A repeated call finds tiff_ null and returns true, so a failed flush is reported only by the
// call that did the closing.
bool TiffMemory::Close() {
    if (!tiff_) {
        return true;
    }
    // TIFFClose returns nothing, so the flush is done separately to learn whether the last data
    // went out.
    const bool flushed = TIFFFlush(tiff_) == 1;
    TIFFClose(tiff_);
    tiff_ = nullptr;
    return flushed;
}

tmsize_t TiffMemory::Read(thandle_t handle, void* buffer, tmsize_t size) {
    auto* self = static_cast<TiffMemory*>(handle);
    const qint64 available = self->bytes_.size() - self->pos_;
    // After a seek past the end, available is negative and counts as 0. With 10 bytes and pos_ at
    // 6, a request for 8 copies 4 and sets cutShort_.
    const qint64 count = size < 0 ? 0 : std::min<qint64>(size, std::max<qint64>(available, 0));
    self->cutShort_ = self->cutShort_ || count < size;
    if (count > 0) {
        std::memcpy(buffer, self->bytes_.constData() + self->pos_, static_cast<size_t>(count));
        self->pos_ += count;
    }
    return static_cast<tmsize_t>(count);
}

tmsize_t TiffMemory::Write(thandle_t handle, void* buffer, tmsize_t size) {
    auto* self = static_cast<TiffMemory*>(handle);
    if (size < 0) {
        return -1;
    }
    const qint64 end = self->pos_ + size;
    if (end > self->bytes_.size()) {
        if (end > self->bytes_.capacity()) {
            // At least doubling spares small appends a reallocation each: needing 1001 bytes with
            // room for 1000 reserves 2000.
            self->bytes_.reserve(std::max<qint64>(end, self->bytes_.capacity() * 2));
        }
        const qsizetype old = self->bytes_.size();
        self->bytes_.resize(end);
        if (self->pos_ > old) { // a gap before the written bytes reads as zeros
            std::memset(self->bytes_.data() + old, 0, static_cast<size_t>(self->pos_ - old));
        }
    }
    std::memcpy(self->bytes_.data() + self->pos_, buffer, static_cast<size_t>(size));
    self->pos_ = end;
    return size;
}

toff_t TiffMemory::Seek(thandle_t handle, toff_t offset, int whence) {
    auto* self = static_cast<TiffMemory*>(handle);
    qint64 base = 0;
    if (whence == SEEK_CUR) {
        base = self->pos_;
    } else if (whence == SEEK_END) {
        base = self->bytes_.size();
    }
    // toff_t is unsigned, so a backward seek arrives as a huge number; the cast makes it negative
    // again.
    const auto delta = static_cast<qint64>(offset);
    const qint64 target = base + delta;
    if (target < 0 || target > std::numeric_limits<qsizetype>::max() / 2) {
        return static_cast<toff_t>(-1);
    }
    self->pos_ = target;
    return static_cast<toff_t>(target);
}

int TiffMemory::CloseProc(thandle_t) {
    return 0;
}

toff_t TiffMemory::Size(thandle_t handle) {
    return static_cast<toff_t>(static_cast<TiffMemory*>(handle)->bytes_.size());
}

// Zero tells libtiff that there is no mapping, so it reads through Read.
int TiffMemory::Map(thandle_t, void**, toff_t*) {
    return 0;
}

void TiffMemory::Unmap(thandle_t, void*, toff_t) {}

} // namespace platform
