#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {

// Text the programs write to their files is in the Shift-JIS code page (ICU's table,
// i.e. code page 932 with its extensions).
QByteArray EncodeShiftJis(const QString& text);

// Returns nothing when the bytes are not valid Shift-JIS.
std::optional<QString> DecodeShiftJis(const QByteArray& bytes);

} // namespace platform
