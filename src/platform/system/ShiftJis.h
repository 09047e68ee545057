#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {

// Text the programs write to their files is in the Shift-JIS code page (ICU's table,
// i.e. code page 932 with its extensions). Returns nothing when the text holds a character
// that Shift-JIS cannot hold: the encoder would put bytes in its place that no reader takes back.
// The forms that Linux input methods give for 〜 − — ‖ ¢ £ ¬ are written as those characters; they
// read back in the forms of the Windows mapping (U+FF5E, U+FF0D, U+2015, U+2225, U+FFE0-FFE2).
std::optional<QByteArray> EncodeShiftJis(const QString& text);

// The characters of the text that Shift-JIS cannot hold (EncodeShiftJis refuses), each once, in
// their order (empty when it holds them all).
QString CharactersOutsideShiftJis(const QString& text);

// Returns nothing when the bytes are not valid Shift-JIS.
std::optional<QString> DecodeShiftJis(const QByteArray& bytes);

} // namespace platform
