#include "frame/PortraitDocument.h"

#include "common/DataFiles.h"
#include "frame/StampFile.h"
#include "platform/system/AtomicFile.h"

#include <QFileInfo>

namespace frame {

PortraitReadResult LoadPortrait(PortraitState& state, DocumentState& doc, const QString& name) {
    // The document's folder is where it is saved: a save killed there on an earlier run left
    // its temporary file behind.
    platform::RemoveLeftoverTemporaries(QFileInfo(name).absolutePath());
    PortraitReadResult result = ReadPortraitFile(state, doc, name);
    const bool unread =
        result.outcome == PortraitReadOutcome::NotADocument || result.outcome == PortraitReadOutcome::Failed;
    if (unread && doc.PortraitFileName == name) {
        doc.PortraitFileName.clear(); // saving must never write over a file that was not read
    }
    if (result.outcome == PortraitReadOutcome::NotADocument) {
        return result; // no stamp file is created beside a file that is not ours
    }
    const FileResult stamps = ReadStampFile(state, StampFileName(name));
    if (result.error.isEmpty()) {
        result.error = stamps.error;
        result.writing = stamps.writing;
    }
    return result;
}

FileResult SavePortrait(PortraitState& state, const QString& name) {
    const FileResult document = WritePortraitFile(state, name);
    if (!document.ok()) {
        return document;
    }
    return WriteStampFile(state, StampFileName(name));
}

QString AutosavePath(const QString& appPath) {
    return common::AppFile(appPath, QStringLiteral("Zuruda.sav"));
}

} // namespace frame
