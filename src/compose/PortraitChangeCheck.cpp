#include "compose/PortraitChangeCheck.h"

#include "frame/document/PortraitFile.h"
#include "frame/document/StampFile.h"

#include <QFileInfo>

namespace compose {

namespace {

bool RecordsDiffer(const frame::PortraitState& state, const QString& path) {
    QByteArray bytes;
    // An older document is not what a save writes.
    if (!frame::ReadPortraitBytes(path, bytes).ok() || bytes.size() != frame::kPortraitFileBytes) {
        return true;
    }
    const std::optional<frame::PartTable> saved = frame::DecodePortraitRecords(bytes);
    for (int c = 1; c <= frame::kCategoryCount; ++c) {
        if (!((*saved)[c] == state.Parts_Big[c])) {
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
