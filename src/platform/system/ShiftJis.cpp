#include "platform/system/ShiftJis.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace platform {

std::optional<QByteArray> EncodeShiftJis(const QString& text) {
    QStringEncoder encoder("Shift_JIS");
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError()) {
        return std::nullopt;
    }
    return bytes;
}

QString CharactersOutsideShiftJis(const QString& text) {
    QString outside;
    for (const char32_t code : text.toUcs4()) {
        const QString character = QString::fromUcs4(&code, 1);
        if (!EncodeShiftJis(character) && !outside.contains(character)) {
            outside += character;
        }
    }
    return outside;
}

std::optional<QString> DecodeShiftJis(const QByteArray& bytes) {
    QStringDecoder decoder("Shift_JIS");
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        return std::nullopt;
    }
    return text;
}

} // namespace platform
