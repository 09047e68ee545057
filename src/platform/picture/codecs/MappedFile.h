#pragma once

#include "platform/picture/ImagingError.h"

#include <QByteArray>
#include <QString>

#include <cstddef>

namespace platform {

// A picture file mapped into memory for reading, so that decoders read its pages where the system
// already keeps them instead of from a copy. A file cut short by another program while it is
// mapped would stop the process (SIGBUS) at the first read past its new end; here the missing
// pages read as zeros instead and `Intact` tells the reader to throw away what it made of them.
class MappedFile {
public:
    MappedFile() = default;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    // kImagingOk, or the imaging error of a missing, unreadable or too large file.
    ImagingError Open(const QString& path);

    // The file's bytes, valid while this object lives.
    const QByteArray& Bytes() const { return bytes_; }

    // False when the file lost bytes while it was mapped.
    bool Intact() const;

private:
    void Unmap();

    QByteArray bytes_;
    void* map_ = nullptr;
    std::size_t length_ = 0;
    int slot_ = -1; // where the guard knows the mapping; -1 when the file was read into memory
};

// A hint that bytes of a mapped file have been read: their pages leave this process's memory
// and come back from the system's cache if they are read again. Nothing for other bytes.
void ReleaseReadBytes(const void* begin, std::size_t length);

} // namespace platform
