#include "frame/DocumentCommands.h"

#include "frame/CommandHooks.h"
#include "frame/FormatConversion.h"
#include "frame/OpenDocument.h"
#include "frame/PublicMod.h"
#include "frame/SaveDocument.h"

namespace frame {

void InstallDocumentCommands() {
    CommandHooks& hooks = Commands();
    hooks.OpenDocument = OpenDocument;
    hooks.SaveDocumentAs = SaveDocumentAs;
    hooks.SaveDocument = [](const QString& path) {
        return SaveDocument(path, PublicMod.Documents.ActiveChild);
    };
    hooks.ConvertFormat = ConvertFormat;
}

} // namespace frame
