#pragma once

#include <QFileDevice>
#include <QString>

namespace platform {

// Why a file could not be read or written, in the words the programs show the user
// (Qt's own texts come from the system and are English).
QString FileErrorText(const QFileDevice& file);

// The same words for a failed system call's errno.
QString SystemErrorText(int errorNumber);

// Hands the reason to a caller that asked for it (a null `error` asks for none).
inline void SetError(QString* error, const QString& text) {
    if (error) {
        *error = text;
    }
}

} // namespace platform
