#pragma once

#include <QString>

namespace frame {

// The outcome of a document read or write: empty error text on success, otherwise the
// text to show the user.
struct FileResult {
    QString error;
    bool ok() const { return error.isEmpty(); }
};

} // namespace frame
