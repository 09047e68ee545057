#include "platform/system/ShiftJis.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

namespace platform {

namespace {

// Characters of JIS X 0208 that Linux input methods give in the JIS standard's forms, which the
// Windows mapping holds under other code points: the same characters, in the forms it reads.
QString InWindowsForms(QString text) {
    static constexpr struct {
        char16_t jis;
        char16_t windows;
    } kForms[] = {
        {u'\u301C', u'\uFF5E'}, // 〜 wave dash
        {u'\u2212', u'\uFF0D'}, // − minus sign
        {u'\u2014', u'\u2015'}, // — em dash
        {u'\u2016', u'\u2225'}, // ‖ double vertical line
        {u'\u00A2', u'\uFFE0'}, // ¢
        {u'\u00A3', u'\uFFE1'}, // £
        {u'\u00AC', u'\uFFE2'}, // ¬
    };
    for (const auto& form : kForms) {
        text.replace(QChar(form.jis), QChar(form.windows));
    }
    return text;
}

} // namespace

std::optional<QByteArray> EncodeShiftJis(const QString& text) {
    QStringEncoder encoder("Shift_JIS");
    QByteArray bytes = encoder.encode(InWindowsForms(text));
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
