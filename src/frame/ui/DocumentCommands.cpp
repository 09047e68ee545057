/*
 * Binds the document command hooks to the functions that carry them out, through lambdas that hold
 * the session by reference, so the session must outlive them.
 */
#include "frame/ui/DocumentCommands.h"

#include "frame/CommandHooks.h"
#include "frame/ui/FormatConversion.h"
#include "frame/ui/OpenDocument.h"
#include "frame/ui/PelmoraSession.h"
#include "frame/ui/SaveDocument.h"

namespace frame {

void InstallDocumentCommands(PelmoraSession& session) {
    CommandHooks& hooks = session.Commands;
    hooks.OpenDocument = [&session] { OpenDocument(session); };
    hooks.SaveDocumentAs = [&session] { SaveDocumentAs(session); };
    hooks.SaveDocument = [&session](const QString& path) {
        // ActiveChild is read when the command runs, not at installation.
        return SaveDocument(session, path, session.Documents.ActiveChild);
    };
    hooks.ConvertFormat = [&session] { ConvertFormat(session); };
}

} // namespace frame
