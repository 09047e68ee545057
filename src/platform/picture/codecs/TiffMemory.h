#pragma once

#include <QByteArray>
#include <tiffio.h>

namespace platform {

// A TIFF opened on bytes in memory, for reading, for writing a new file or for appending a page
// ("r", "w", "a"). Writing grows `bytes`; the caller stores them once libtiff is done. libtiff's
// messages are silenced: every failure comes back as a return value.
class TiffMemory {
public:
    TiffMemory(QByteArray& bytes, const char* mode);
    ~TiffMemory();
    TiffMemory(const TiffMemory&) = delete;
    TiffMemory& operator=(const TiffMemory&) = delete;

    TIFF* tiff() const { return tiff_; }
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

    QByteArray& bytes_;
    qint64 pos_ = 0;
    TIFF* tiff_ = nullptr;
};

} // namespace platform
