/*
 * Connects a libtiff handle to either a byte array, read by cursor or as a mapping, or a QIODevice
 * that keeps its own position. Both constructors end in Open, which registers the callbacks with
 * the object as client data; the reading, writing and seeking ones pick the source by whether
 * device_ is set. Close flushes to the device, and the destructor runs it too, so the device must
 * still be usable then.
 */
#include "platform/picture/codecs/TiffStream.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace platform {

// mapped_ is set before Open runs because libtiff may call Map while it is opening the file.
// bytes_ is an object of its own, so the caller's array may go away.
TiffStream::TiffStream(const QByteArray& bytes, Reading reading)
    : bytes_(bytes), mapped_(reading == Reading::Mapped) {
    Open("r");
}

TiffStream::TiffStream(QIODevice& device, const char* mode) : device_(&device) {
    device.seek(0); // libtiff takes the header from where the file stands, as if just opened
    Open(mode);
}

void TiffStream::Open(const char* mode) {
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetErrorHandlerExtR(options, OnError, this);
    TIFFOpenOptionsSetWarningHandlerExtR(options, OnWarning, this);
    // A failed open leaves tiff_ null, so callers must check tiff() before using it.
    tiff_ = TIFFClientOpenExt("stream", mode, this, Read, Write, Seek, CloseProc, Size, Map, Unmap, options);
    TIFFOpenOptionsFree(options);
}

int TiffStream::OnError(TIFF*, void* self, const char*, const char*, va_list) {
    ++static_cast<TiffStream*>(self)->errors_;
    return 1; // handled: nothing is printed
}

int TiffStream::OnWarning(TIFF*, void* self, const char*, const char* format, va_list) {
    // libtiff goes on without a tag it could not read; for us that is a damaged file.
    if (std::strncmp(format, "IO error", 8) == 0) {
        ++static_cast<TiffStream*>(self)->errors_;
    }
    return 1;
}
TiffStream::~TiffStream() {
    Close();
}

bool TiffStream::Close() {
    if (!tiff_) {
        return true;
    }
    // The result has to come from the flush, because TIFFClose returns nothing.
    const bool flushed = TIFFFlush(tiff_) == 1;
    TIFFClose(tiff_);
    tiff_ = nullptr;
    return flushed;
}

tmsize_t TiffStream::Read(thandle_t handle, void* buffer, tmsize_t size) {
    auto* self = static_cast<TiffStream*>(handle);
    if (self->device_) {
        // A short read from the device does not set cutShort_; that flag follows only reads from
        // bytes_.
        return static_cast<tmsize_t>(self->device_->read(static_cast<char*>(buffer), size));
    }
    const qint64 available = self->bytes_.size() - self->pos_;
    // With 100 bytes and pos_ at 120, available is -20, so nothing is copied and any request above
    // 0 marks the file as cut short.
    const qint64 count = size < 0 ? 0 : std::min<qint64>(size, std::max<qint64>(available, 0));
    self->cutShort_ = self->cutShort_ || count < size;
    if (count > 0) {
        std::memcpy(buffer, self->bytes_.constData() + self->pos_, static_cast<size_t>(count));
        self->pos_ += count;
    }
    return static_cast<tmsize_t>(count);
}

tmsize_t TiffStream::Write(thandle_t handle, void* buffer, tmsize_t size) {
    auto* self = static_cast<TiffStream*>(handle);
    // A stream on bytes is read-only, and -1 reports the refusal to libtiff as a failed write.
    if (!self->device_ || size < 0) {
        return -1;
    }
    return static_cast<tmsize_t>(self->device_->write(static_cast<const char*>(buffer), size));
}

toff_t TiffStream::Seek(thandle_t handle, toff_t offset, int whence) {
    auto* self = static_cast<TiffStream*>(handle);
    const qint64 pos = self->device_ ? self->device_->pos() : self->pos_;
    qint64 base = 0;
    if (whence == SEEK_CUR) {
        base = pos;
    } else if (whence == SEEK_END) {
        base = self->device_ ? self->device_->size() : self->bytes_.size();
    }
    // The cast restores the sign of a backward seek, since toff_t is unsigned: from 100, an offset
    // of -8 leads to 92.
    const auto delta = static_cast<qint64>(offset);
    const qint64 target = base + delta;
    if (target < 0 || target > std::numeric_limits<qsizetype>::max() / 2) {
        return static_cast<toff_t>(-1);
    }
    if (self->device_) {
        return self->device_->seek(target) ? static_cast<toff_t>(target) : static_cast<toff_t>(-1);
    }
    self->pos_ = target;
    return static_cast<toff_t>(target);
}

// The device belongs to the caller and is left open.
int TiffStream::CloseProc(thandle_t) {
    return 0;
}

toff_t TiffStream::Size(thandle_t handle) {
    auto* self = static_cast<TiffStream*>(handle);
    return static_cast<toff_t>(self->device_ ? self->device_->size() : self->bytes_.size());
}

// Returning 0 makes libtiff use Read. The pointer given for a mapping stays valid until the handle
// is closed, because bytes_ is const and lives as long as the object.
int TiffStream::Map(thandle_t handle, void** base, toff_t* size) {
    auto* self = static_cast<TiffStream*>(handle);
    if (!self->mapped_) {
        return 0;
    }
    *base = const_cast<char*>(self->bytes_.constData()); // libtiff only reads a mapped file
    *size = static_cast<toff_t>(self->bytes_.size());
    return 1;
}

void TiffStream::Unmap(thandle_t, void*, toff_t) {}

} // namespace platform
