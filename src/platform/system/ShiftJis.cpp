#include "platform/system/ShiftJis.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace platform {

QByteArray EncodeShiftJis(const QString& text) {
    QStringEncoder encoder("Shift_JIS");
    QByteArray bytes = encoder.encode(text);
    return bytes;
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
