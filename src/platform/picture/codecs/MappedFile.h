#pragma once

#include "platform/picture/ImagingError.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstddef>
#include <ctime>

namespace platform {

// A picture file mapped into memory for reading, so that decoders read its pages where the system
// already keeps them instead of from a copy. A file cut short by another program while it is
// mapped would stop the process (SIGBUS) at the first read past its new end; here the missing
// pages read as zeros instead and `Intact` tells the reader to throw away what it made of them.
// A cut within the last page reads as zeros without any fault, and a file written over in place
// reads partly new, so `Intact` also asks the open file whether its size or its time of last
// writing changed.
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

    // False when the file changed while it was read: it lost bytes under the mapping, or its size
    // or its time of last writing is no longer what it was when it was opened.
    bool Intact() const;

private:
    void Close();

    // Open while its bytes are read: whether the file changed is asked of it, not of its name, as
    // another file renamed into its place leaves this one as it was.
    QFile file_;
    // Its size and time of last writing when it was opened.
    qint64 size_ = 0;
    std::timespec modified_ = {};
    QByteArray bytes_;
    void* map_ = nullptr;
    std::size_t length_ = 0;
    int slot_ = -1; // where the guard knows the mapping; -1 when the file was read into memory
};

// A hint that bytes of a mapped file have been read: their pages leave this process's memory
// and come back from the system's cache if they are read again. Nothing for other bytes.
void ReleaseReadBytes(const void* begin, std::size_t length);

} // namespace platform
