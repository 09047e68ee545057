#pragma once

#include "frame/state/PortraitState.h"
#include "platform/system/FileResult.h"
#include "platform/system/Result.h"

#include <QByteArray>

namespace frame {

// The text-stamp file beside a document: "<name>.sac" beside a name ending in ".sav",
// "<name>.kzm" beside any other (letter case counts).
QString StampFileName(const QString& documentName);

// Reads the five stamp lines into Stamps(1..5); a missing file is created with every stamp
// hidden. A line that is missing or does not parse clears its slot and is reported.
platform::FileResult ReadStampFile(PortraitState& state, const QString& name);

// Stamps(1..5) as the file holds them, one line each, Shift-JIS with CR LF; or why they
// cannot be (the characters Shift-JIS cannot hold).
platform::Result<QByteArray> EncodeStampFile(const PortraitState& state);

// Writes EncodeStampFile's bytes, replacing the file atomically.
platform::FileResult WriteStampFile(const PortraitState& state, const QString& name);

// Hides every stamp (the other fields stay) and writes the file.
platform::FileResult WriteEmptyStampFile(PortraitState& state, const QString& name);

} // namespace frame
