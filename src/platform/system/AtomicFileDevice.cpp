#include "platform/system/AtomicFileDevice.h"

#include <algorithm>

namespace platform {

namespace {

constexpr qsizetype kPieceBytes = qsizetype{1} << 20;

} // namespace

AtomicFileDevice::AtomicFileDevice(const QString& path) : file_(path) {
    // Unbuffered for Qt: the device gathers its writes itself, and reads after a seek see them.
    QIODevice::open(QIODevice::ReadWrite | QIODevice::Unbuffered);
}

bool AtomicFileDevice::Begin() {
    if (!begun_) {
        begun_ = true;
        pending_.reserve(kPieceBytes);
        return Keep(file_.Open());
    }
    return failure_.isEmpty();
}

bool AtomicFileDevice::Flush() {
    if (pending_.isEmpty()) {
        return failure_.isEmpty();
    }
    const bool written = Keep(file_.Write(pending_));
    pending_.resize(0); // keeps its memory for the next piece
    return written;
}

bool AtomicFileDevice::Keep(const FileResult& result) {
    if (!result.ok()) {
        failure_ = result.error;
    }
    return result.ok();
}

FileResult AtomicFileDevice::Commit() {
    if (Begin() && Flush() && Keep(file_.Commit())) {
        return {};
    }
    return {failure_, true};
}

bool AtomicFileDevice::seek(qint64 offset) {
    if (!Begin()) {
        return false;
    }
    if (offset == pos()) {
        return true;
    }
    return Flush() && Keep(file_.Seek(offset)) && QIODevice::seek(offset);
}

qint64 AtomicFileDevice::size() const {
    // The gathered bytes end where the writing stands.
    return pending_.isEmpty() ? file_.Size() : std::max(file_.Size(), pos());
}

qint64 AtomicFileDevice::readData(char* data, qint64 size) {
    if (!Begin() || !Flush()) {
        return -1;
    }
    const Result<qint64> read = file_.Read(data, size);
    if (!read.ok()) {
        failure_ = read.Error();
        return -1;
    }
    return read.Value();
}

qint64 AtomicFileDevice::writeData(const char* data, qint64 size) {
    if (!Begin()) {
        return -1;
    }
    // Pieces of exactly 1 MiB: the one buffer is filled and emptied again, never grown, so its
    // pages are touched once, not once for every piece.
    for (qint64 left = size; left > 0;) {
        const qint64 part = std::min(left, kPieceBytes - pending_.size());
        pending_.append(data, part);
        data += part;
        left -= part;
        if (pending_.size() == kPieceBytes && !Flush()) {
            return -1;
        }
    }
    return size;
}

} // namespace platform
