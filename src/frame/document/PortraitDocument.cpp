/*
 * Loads and saves a portrait together with its stamp file, and decides which name the document has
 * afterwards. Opening loads the named pair and, if the portrait fails, falls back to the autosave;
 * an empty `PortraitFileName` stands for the untitled portrait. Saving encodes both files before a
 * single call writes them.
 */
#include "frame/document/PortraitDocument.h"

#include "common/DataFiles.h"
#include "frame/document/FileMessages.h"
#include "frame/document/StampFile.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/FilesTogether.h"

#include <QFileInfo>

namespace frame {

PortraitReadResult LoadPortrait(PortraitState& state, DocumentState& doc, const QString& name) {
    // The document's folder is where it is saved: a save killed there on an earlier run left
    // its temporary file behind.
    platform::RemoveLeftoverTemporaries(QFileInfo(name).absolutePath());
    PortraitReadResult result = ReadPortraitFile(state, doc, name);
    if (result.outcome == PortraitReadOutcome::NotADocument ||
        result.outcome == PortraitReadOutcome::Failed) {
        return result; // no stamp file is created beside a file that is not ours
    }
    const platform::FileResult stamps = ReadStampFile(state, StampFileName(name));
    // The portrait's own error takes precedence. A stamp error is passed on in `error` and
    // `writing` alone, so the outcome still describes the portrait and OpenPortraitDocument keeps
    // the name.
    if (result.error.isEmpty()) {
        result.error = stamps.error;
        result.writing = stamps.writing;
    }
    return result;
}

PortraitReadResult OpenPortraitDocument(PortraitState& state, DocumentState& doc, const QString& name) {
    const QString autosave = AutosavePath(doc.AppPath);
    if (name.isEmpty()) {
        doc.PortraitFileName.clear();
        return LoadPortrait(state, doc, autosave);
    }
    PortraitReadResult result = LoadPortrait(state, doc, name);
    if (result.outcome != PortraitReadOutcome::Failed) {
        doc.PortraitFileName = name;
        return result;
    }
    doc.PortraitFileName.clear();
    if (name == autosave) {
        return result; // the autosave itself named: read once, reported once
    }
    const PortraitReadResult fallback = LoadPortrait(state, doc, autosave);
    // The outcome stays Failed even when the autosave loads, so the caller still learns that the
    // named file was not opened.
    if (!fallback.error.isEmpty()) {
        result.error += QStringLiteral("\r\n") + fallback.error;
    }
    return result;
}

platform::FileResult SavePortrait(const PortraitState& state, const QString& name) {
    const QString stampName = StampFileName(name);
    // Encoding can fail, so it comes before any writing.
    const platform::Result<QByteArray> stamps = EncodeStampFile(state);
    if (!stamps.ok()) {
        return {CannotWriteText(stampName, stamps.Error()), true};
    }
    const platform::FilesResult written =
        platform::WriteFilesTogether({{name, EncodePortraitFile(state)}, {stampName, stamps.Value()}});
    if (written.ok()) {
        return {};
    }
    // `failed` is an index into the list passed above: 0 is the portrait, 1 the stamp file.
    QString error = CannotWriteText(written.failed == 0 ? name : stampName, written.result.error);
    if (written.replaced > 0) {
        error +=
            QStringLiteral("\r\n") + name + QStringLiteral(" は保存しましたが、文字ﾌｧｲﾙは前のままです。");
    }
    return {error, true};
}

QString AutosavePath(const QString& appPath) {
    return common::AppFile(appPath, QStringLiteral("Zuruda.sav"));
}

} // namespace frame
