#pragma once

#include <QString>

namespace platform {

// The outcome of a file operation: empty error text on success, otherwise the text to show the
// user; `writing` when the failure was of a write (a read may write, as when it creates a missing
// file), so that the message is titled as a save error. A result that nobody looks at would be a
// failure nobody hears of, hence [[nodiscard]].
struct [[nodiscard]] FileResult {
    QString error;
    bool writing = false;
    bool ok() const { return error.isEmpty(); }
};

} // namespace platform
