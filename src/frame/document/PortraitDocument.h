#pragma once

#include "frame/document/PortraitFile.h"
#include "frame/state/DocumentState.h"
#include "platform/system/FileResult.h"

namespace frame {

// A portrait document with its text-stamp file.

// Reads both files. A file that is no portrait document or could not be read (a FIFO, a
// folder, no permission) is left untouched, and no stamp file is made beside it.
// The error text (empty on success) is for the caller to show. Temporary files that killed
// saves left in the document's folder are removed.
PortraitReadResult LoadPortrait(PortraitState& state, DocumentState& doc, const QString& name);

// Makes `name` the current document, or the untitled autosave when `name` is empty. A regular
// file of neither document length keeps its name, so the save question guards it on closing.
// A name that can be neither read nor created (a folder, a FIFO, a device, no permission) is
// dropped: the autosave is loaded instead, as at a start without a command line, so that
// closing cannot write a portrait the user never made over the last untitled one.
PortraitReadResult OpenPortraitDocument(PortraitState& state, DocumentState& doc, const QString& name);

// Writes both files as one: both are encoded and written whole beside their targets before
// either replaces its file, so a stamp text that Shift-JIS cannot hold or a file that cannot be
// written leaves both old files as they were. `state` is left as it is
// (SessionModel::SavePortrait saves the live portrait as a document holds it).
platform::FileResult SavePortrait(const PortraitState& state, const QString& name);

// The autosave in the program folder, found whatever the letter case of an existing one.
QString AutosavePath(const QString& appPath);

} // namespace frame
