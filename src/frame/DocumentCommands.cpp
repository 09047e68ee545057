/*
 * Fills four of the session's command hooks with calls to the document functions. The lambdas hold
 * the session by reference, so no copy of them may outlive it.
 */
#include "frame/DocumentCommands.h"

#include "frame/CommandHooks.h"
#include "frame/FormatConversion.h"
#include "frame/OpenDocument.h"
#include "frame/PelmoraSession.h"
#include "frame/SaveDocument.h"

namespace frame {

void InstallDocumentCommands(PelmoraSession& session) {
    CommandHooks& hooks = session.Commands;
    hooks.OpenDocument = [&session] { OpenDocument(session); };
    hooks.SaveDocumentAs = [&session] { SaveDocumentAs(session); };
    hooks.SaveDocument = [&session](const QString& path) {
        // ActiveChild is read at each save, not at installation.
        return SaveDocument(session, path, session.Documents.ActiveChild);
    };
    hooks.ConvertFormat = [&session] { ConvertFormat(session); };
}

} // namespace frame
