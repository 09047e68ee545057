#pragma once

#include "frame/ui/PelmoraSession.h"

#include <QString>

namespace frame {

// A portrait document by its name: the ending ".kzt", letter case counting.
bool IsPortraitName(const QString& name);

// File > Open: asks for a file and opens it. A cancelled dialog ends the command silently.
void OpenDocument(PelmoraSession& session);

// Opens a named file. A portrait document replaces the composition window (whose closing may
// ask to save, and may keep it open: then nothing is opened) and starts the deferred
// composition; any other file opens in a new image window. Failures are reported.
void OpenNamedDocument(PelmoraSession& session, const QString& name);

} // namespace frame
