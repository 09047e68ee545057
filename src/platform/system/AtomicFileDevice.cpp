#include "platform/system/AtomicFileDevice.h"

#include "platform/system/FileErrorText.h"

namespace platform {

AtomicFileDevice::AtomicFileDevice(const QString& path) : file_(path) {
    // Unbuffered: every write reaches the file at once, and reads after a seek see it.
    QIODevice::open(QIODevice::ReadWrite | QIODevice::Unbuffered);
}

bool AtomicFileDevice::Begin() {
    if (!begun_) {
        begun_ = true;
        file_.Open(&failure_);
    }
    return failure_.isEmpty();
}

bool AtomicFileDevice::Commit(QString* error) {
    if (Begin() && file_.Commit(&failure_)) {
        return true;
    }
    SetError(error, failure_);
    return false;
}

bool AtomicFileDevice::seek(qint64 offset) {
    return Begin() && file_.Seek(offset, &failure_) && QIODevice::seek(offset);
}

qint64 AtomicFileDevice::size() const {
    return file_.Size();
}

qint64 AtomicFileDevice::readData(char* data, qint64 size) {
    return Begin() ? file_.Read(data, size, &failure_) : -1;
}

qint64 AtomicFileDevice::writeData(const char* data, qint64 size) {
    return Begin() && file_.Write(data, size, &failure_) ? size : -1;
}

} // namespace platform
