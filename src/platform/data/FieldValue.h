#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <variant>

namespace platform {

// The value of one field of a row: null, a number, a text or stored picture bytes.
// Numbers are handed out as 16-bit integers; values outside that range (possible only in a
// file written by another program) saturate rather than wrap.
class FieldValue {
public:
    FieldValue() = default; // null
    static FieldValue Int(long long value) { return FieldValue(Storage(value)); }
    static FieldValue Text(const QString& value) { return FieldValue(Storage(value)); }
    static FieldValue Bytes(const QByteArray& value) { return FieldValue(Storage(value)); }
    static FieldValue Real(double value) { return FieldValue(Storage(value)); }

    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }

    // Throws DataError (BadValue) when the value is null or not a number.
    int16_t ToInt16() const;
    // Null stays empty; anything else as ToInt16.
    std::optional<int16_t> ToOptionalInt16() const;
    // Numbers as plain decimal text; null as "".
    QString ToText() const;
    // Picture bytes; null and numbers as empty bytes, texts as their UTF-8 bytes.
    QByteArray ToBytes() const;

    bool operator==(const FieldValue& other) const = default;

private:
    using Storage = std::variant<std::monostate, long long, double, QString, QByteArray>;
    explicit FieldValue(Storage value) : value_(std::move(value)) {}

    friend class Statement;
    const Storage& storage() const { return value_; }

    Storage value_;
};

} // namespace platform
