#pragma once

#include <QByteArray>
#include <QIODevice>
#include <tiffio.h>

namespace platform {

// A TIFF through libtiff, opened on bytes in memory for reading, or on a device for writing a
// new file ("w") or for adding a page to the TIFF the device holds ("a"); written pages go
// straight to the device. libtiff's messages are not printed; its errors, and the tags it could
// not read, are counted, since it recovers from some damage (a colour table cut off, for one) by
// guessing, and a damaged file must not load as a guess. A read that finds fewer bytes than asked
// for is remembered.
class TiffStream {
public:
    // Bytes are read through the stream, or handed to libtiff as a mapped file that it reads in
    // place (then it reads nothing through the stream, and `cutShort` stays false).
    enum class Reading { Copied, Mapped };

    explicit TiffStream(const QByteArray& bytes, Reading reading = Reading::Copied);
    TiffStream(QIODevice& device, const char* mode);
    ~TiffStream();
    TiffStream(const TiffStream&) = delete;
    TiffStream& operator=(const TiffStream&) = delete;

    TIFF* tiff() const { return tiff_; }
    int errors() const { return errors_; }
    // Whether libtiff asked for bytes past the end: the file is cut short.
    bool cutShort() const { return cutShort_; }
    // Flushes and closes; false when the last write failed.
    bool Close();

private:
    void Open(const char* mode);
    static tmsize_t Read(thandle_t handle, void* buffer, tmsize_t size);
    static tmsize_t Write(thandle_t handle, void* buffer, tmsize_t size);
    static toff_t Seek(thandle_t handle, toff_t offset, int whence);
    static int CloseProc(thandle_t handle);
    static toff_t Size(thandle_t handle);
    static int Map(thandle_t handle, void** base, toff_t* size);
    static void Unmap(thandle_t handle, void* base, toff_t size);
    static int OnError(TIFF*, void* self, const char*, const char*, va_list);
    static int OnWarning(TIFF*, void* self, const char*, const char* format, va_list);

    const QByteArray bytes_;      // when reading
    const bool mapped_ = false;   // `bytes_` handed over as a mapped file
    QIODevice* device_ = nullptr; // when writing
    qint64 pos_ = 0;              // in `bytes_`
    TIFF* tiff_ = nullptr;
    int errors_ = 0;
    bool cutShort_ = false;
};

} // namespace platform
