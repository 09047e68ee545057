/*
 * Saves the open portrait without asking. An untitled one tries the autosave first, and a titled
 * one is skipped if it matches its file. Otherwise a recovery copy is written, and the result of
 * that save is returned.
 */
#include "compose/PortraitAtEnd.h"

#include "compose/PortraitChangeCheck.h"
#include "frame/document/PortraitDocument.h"
#include "platform/system/RecoveryCopies.h"

#include <QFileInfo>

namespace compose {

namespace {

const QString kPortraitExtension = QStringLiteral(".kzt");

// The copy's name opens as a portrait: it ends in ".kzt" whatever the document was called.
QString CopyName(const QString& documentName) {
    if (documentName.isEmpty()) {
        return QStringLiteral("無題") + kPortraitExtension;
    }
    // The folder is dropped from the copy's name. For example, "a.kzt" stays as it is and "a.bak"
    // becomes "a.bak.kzt".
    const QString name = QFileInfo(documentName).fileName();
    return name.endsWith(kPortraitExtension) ? name : name + kPortraitExtension;
}

} // namespace

platform::FileResult KeepPortraitAtEnd(frame::SessionModel& session, platform::RecoveryCopies& copies) {
    const QString& name = session.Document().PortraitFileName;
    QString error;
    if (name.isEmpty()) {
        const platform::FileResult autosave =
            session.SavePortrait(frame::AutosavePath(session.Document().AppPath));
        if (autosave.ok()) {
            return {};
        }
        // Kept so that, if no path for a copy can be had either, the message gives both failures.
        error = autosave.error;
    } else if (!PortraitDiffersFromDocument(session.Portrait(), name)) {
        return {};
    }
    const platform::Result<QString> copy = copies.PathFor(CopyName(name));
    if (!copy.ok()) {
        return {error.isEmpty() ? copy.Error() : error + QStringLiteral("\r\n") + copy.Error(), true};
    }
    return session.SavePortrait(copy.Value());
}

} // namespace compose
