#pragma once

#include "platform/system/AtomicFile.h"

#include <QIODevice>

namespace platform {

// A replacing write (AtomicFile) behind Qt's device interface, for encoders that stream into a
// device: Qt's image writers, and libraries whose output goes through callbacks. It reads back
// and seeks for formats that patch what they wrote. The temporary file is made at the first
// access, so an encoder that refuses its input before writing leaves the target's folder alone.
// Writes in a row are gathered into pieces of 1 MiB, and a seek to where the writing stands is no
// call to the system: libtiff seeks before every strip, a row or two at a time. The first failure
// is kept: every later access fails, the temporary file is gone, and Commit reports that failure
// (a failed write may be found only when its piece goes out, by a later access or by Commit). Not
// committed, the target stays as it was.
class AtomicFileDevice : public QIODevice {
public:
    explicit AtomicFileDevice(const QString& path);

    // Why the write failed, or empty while it has not.
    const QString& failure() const { return failure_; }
    // Syncs the file and renames it over the target.
    FileResult Commit();

    bool isSequential() const override { return false; }
    bool seek(qint64 offset) override;
    qint64 size() const override;

protected:
    qint64 readData(char* data, qint64 size) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool Begin();
    // Writes out the gathered bytes; false with the failure kept.
    bool Flush();
    // Keeps a failure of the file; true when `result` is none.
    bool Keep(const FileResult& result);

    AtomicFile file_;
    bool begun_ = false;
    QString failure_;
    QByteArray pending_; // written by the encoder, not yet by the system, at the file's own place
};

} // namespace platform
