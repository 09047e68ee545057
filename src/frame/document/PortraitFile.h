#pragma once

#include "frame/state/DocumentState.h"
#include "frame/state/PortraitState.h"
#include "platform/system/FileResult.h"

#include <QByteArray>
#include <optional>

namespace frame {

// The portrait document: the 22 part records of Parts_Big, 28 bytes each, 616 bytes in
// all. An older document of 24-byte records (528 bytes) is converted when read.
inline constexpr qint64 kPortraitFileBytes = 616;
inline constexpr qint64 kOldPortraitFileBytes = 528;

enum class PortraitReadOutcome {
    Read,         // a current document, read whole
    Converted,    // an older document, rewritten in the current form and read
    Created,      // no such file, but one can be made: the default selection in memory, nothing written
    NotADocument, // a length of neither form: the file is untouched, the default selection in memory
    Failed,       // the file could not be read or written: the default selection in memory
};

struct [[nodiscard]] PortraitReadResult {
    PortraitReadOutcome outcome = PortraitReadOutcome::Read;
    QString error;
    bool writing = false; // the error is of a write (see FileResult)
};

// Reads the whole document `name` when it has one of the two document lengths; `bytes` stays
// empty for any other length, which is not read at all. The error is the text to show.
platform::FileResult ReadPortraitBytes(const QString& name, QByteArray& bytes);

// The 22 part records of a document's bytes as the file holds them, in either form (the older
// one's steps read as 0); nothing for bytes of neither length.
std::optional<PartTable> DecodePortraitRecords(const QByteArray& bytes);

// The first part of each face category, no part elsewhere; records 5 and 21 and every
// field but FileNo keep their values.
void PutDefaultSelection(PartTable& parts);

// Reads a document into Parts_Big, places the user image in the drawing order and takes
// the figure position. Every value is brought into the ranges the program produces.
// NewLayout is set unless a document was read. A missing document takes the default selection
// and is not written here (the session writes it once its parts have their places); only
// whether it can be made is checked.
PortraitReadResult ReadPortraitFile(PortraitState& state, DocumentState& doc, const QString& name);

// Outside the free figure position the figure steps kept in records 1 and 22 are zeroed, as
// a document stores them.
void DropFixedFigureSteps(PortraitState& state);

// Parts_Big as the 616 bytes of a document, with the figure steps dropped as
// DropFixedFigureSteps does; `state` itself is left as it is.
QByteArray EncodePortraitFile(const PortraitState& state);

// Writes EncodePortraitFile's bytes, replacing the file atomically.
platform::FileResult WritePortraitFile(const PortraitState& state, const QString& name);

} // namespace frame
