#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {

// Text the programs write to their files is in the Shift-JIS code page (ICU's table,
// i.e. code page 932 with its extensions). Returns nothing when the text holds a character
// that Shift-JIS cannot hold: the encoder would put bytes in its place that no reader takes back.
std::optional<QByteArray> EncodeShiftJis(const QString& text);

// The characters of the text that Shift-JIS cannot hold, each once, in their order (empty when
// it holds them all).
QString CharactersOutsideShiftJis(const QString& text);

// Returns nothing when the bytes are not valid Shift-JIS.
std::optional<QString> DecodeShiftJis(const QByteArray& bytes);

} // namespace platform
