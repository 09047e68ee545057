#pragma once

#include <QByteArray>
#include <tiffio.h>

namespace platform {

// A TIFF opened on bytes in memory, for reading, for writing a new file or for appending a page
// ("r", "w", "a"). Writing grows `bytes`; the caller stores them once libtiff is done. libtiff's
// messages are not printed; its errors, and the tags it could not read, are counted, since it
// recovers from some damage (a colour table cut off, for one) by guessing, and a damaged file must
// not load as a guess. A read that finds fewer bytes than asked for is remembered.
class TiffMemory {
public:
    TiffMemory(QByteArray& bytes, const char* mode);
    ~TiffMemory();
    TiffMemory(const TiffMemory&) = delete;
    TiffMemory& operator=(const TiffMemory&) = delete;

    TIFF* tiff() const { return tiff_; }
    int errors() const { return errors_; }
    // Whether libtiff asked for bytes past the end: the file is cut short.
    bool cutShort() const { return cutShort_; }
    // Flushes and closes; false when the last write failed.
    bool Close();

private:
    static tmsize_t Read(thandle_t handle, void* buffer, tmsize_t size);
    static tmsize_t Write(thandle_t handle, void* buffer, tmsize_t size);
    static toff_t Seek(thandle_t handle, toff_t offset, int whence);
    static int CloseProc(thandle_t handle);
    static toff_t Size(thandle_t handle);
    static int Map(thandle_t handle, void** base, toff_t* size);
    static void Unmap(thandle_t handle, void* base, toff_t size);
    static int OnError(TIFF*, void* self, const char*, const char*, va_list);
    static int OnWarning(TIFF*, void* self, const char*, const char* format, va_list);

    QByteArray& bytes_;
    qint64 pos_ = 0;
    TIFF* tiff_ = nullptr;
    int errors_ = 0;
    bool cutShort_ = false;
};

} // namespace platform
