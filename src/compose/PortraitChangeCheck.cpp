#include "compose/PortraitChangeCheck.h"

#include "frame/document/PartRecordCodec.h"
#include "frame/document/PortraitFile.h"
#include "frame/document/StampFile.h"
#include "platform/system/RegularFile.h"

#include <QFile>
#include <QFileInfo>

namespace compose {

namespace {

bool RecordsDiffer(const frame::PortraitState& state, const QString& path) {
    QFile file;
    if (!platform::OpenRegularFile(file, path).ok()) {
        return true;
    }
    const QByteArray bytes = file.read(frame::kPortraitFileBytes + 1);
    if (bytes.size() != frame::kPortraitFileBytes) {
        return true;
    }
    for (int c = 1; c <= frame::kCategoryCount; ++c) {
        const char* record = bytes.constData() + (c - 1) * frame::kPartRecordBytes;
        if (!(frame::ReadPartRecord(record, frame::kPartRecordBytes) == state.Parts_Big[c])) {
            return true;
        }
    }
    return false;
}

bool StampsDiffer(const frame::PortraitState& state, const QString& path) {
    const QString stampPath = frame::StampFileName(path);
    // Reading creates a missing stamp file; a check must leave the disk as it is.
    if (!QFileInfo::exists(stampPath)) {
        return true;
    }
    frame::PortraitState saved;
    if (!frame::ReadStampFile(saved, stampPath).ok()) {
        return true;
    }
    for (int slot = 1; slot <= frame::kStampCount; ++slot) {
        if (!(saved.Stamps[slot] == state.Stamps[slot])) {
            return true;
        }
    }
    return false;
}

} // namespace

bool PortraitDiffersFromDocument(const frame::PortraitState& state, const QString& path) {
    return RecordsDiffer(state, path) || StampsDiffer(state, path);
}

} // namespace compose
