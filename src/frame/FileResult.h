#pragma once

#include <QString>

namespace frame {

// The outcome of a document read or write: empty error text on success, otherwise the
// text to show the user; `writing` when the failure was of a write (a read may write, as when
// it creates a missing file), so that the message is titled as a save error.
struct FileResult {
    QString error;
    bool writing = false;
    bool ok() const { return error.isEmpty(); }
};

} // namespace frame
