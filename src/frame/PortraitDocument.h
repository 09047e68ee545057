#pragma once

#include "frame/DocumentState.h"
#include "frame/FileResult.h"
#include "frame/PortraitFile.h"

namespace frame {

// A portrait document with its text-stamp file.

// Reads both files. A file that is no portrait document or could not be read (a FIFO, a
// folder, no permission) is left untouched, and it does not stay the current document:
// when it is PortraitFileName, the portrait becomes untitled; callers that name the
// document afterwards must not do so for NotADocument or Failed.
// The error text (empty on success) is for the caller to show. Temporary files that killed
// saves left in the document's folder are removed.
PortraitReadResult LoadPortrait(PortraitState& state, DocumentState& doc, const QString& name);

// Writes both files.
FileResult SavePortrait(PortraitState& state, const QString& name);

// The autosave in the program folder, found whatever the letter case of an existing one.
QString AutosavePath(const QString& appPath);

} // namespace frame
