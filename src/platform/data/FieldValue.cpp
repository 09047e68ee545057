/*
 * Converts a variant into the type a caller asks for by probing its alternatives with std::get_if.
 * The integer conversions throw a BadValue DataError when no number can be had, while ToText and
 * ToBytes fall through to an empty result. ToOptionalInt16 filters out null first and leaves the
 * rest to ToInt16.
 */
#include "platform/data/FieldValue.h"

#include "platform/data/DataError.h"
#include "platform/system/Rounding.h"

namespace platform {

int16_t FieldValue::ToInt16() const {
    if (const auto* number = std::get_if<long long>(&value_)) {
        // The namespace is spelled out because a plain ToInt16 would find this member, which takes
        // no argument.
        return platform::ToInt16(*number);
    }
    if (const auto* real = std::get_if<double>(&value_)) {
        return RoundToInt16(*real);
    }
    if (const auto* text = std::get_if<QString>(&value_)) {
        bool ok = false;
        // Blanks around the digits are accepted: " 12 " gives 12, but "1.5" or an empty text ends
        // in BadValue.
        const long long number = text->trimmed().toLongLong(&ok);
        if (ok) {
            return platform::ToInt16(number);
        }
        throw DataError(DataError::Kind::BadValue, QStringLiteral("\"%1\" は数値ではありません").arg(*text));
    }
    throw DataError(DataError::Kind::BadValue,
                    IsNull() ? QStringLiteral("ﾌｨｰﾙﾄﾞが空です") : QStringLiteral("ﾌｨｰﾙﾄﾞに数値がありません"));
}

std::optional<int16_t> FieldValue::ToOptionalInt16() const {
    if (IsNull()) {
        return std::nullopt;
    }
    return ToInt16();
}

QString FieldValue::ToText() const {
    if (const auto* number = std::get_if<long long>(&value_)) {
        return QString::number(*number);
    }
    if (const auto* real = std::get_if<double>(&value_)) {
        return QString::number(*real);
    }
    if (const auto* text = std::get_if<QString>(&value_)) {
        return *text;
    }
    if (const auto* bytes = std::get_if<QByteArray>(&value_)) {
        return QString::fromUtf8(*bytes);
    }
    return QString();
}

QByteArray FieldValue::ToBytes() const {
    if (const auto* bytes = std::get_if<QByteArray>(&value_)) {
        return *bytes;
    }
    if (const auto* text = std::get_if<QString>(&value_)) {
        return text->toUtf8();
    }
    return QByteArray();
}

} // namespace platform
