/*
 * Lays a row's members out as a plain list of field values, matched to the table's fields by
 * position alone.
 */
#include "common/PeopleRow.h"

namespace common {

namespace {

platform::FieldValue TextValue(const QString& text) {
    // Only a null string becomes an empty field; a string of length zero is kept as text.
    return text.isNull() ? platform::FieldValue() : platform::FieldValue::Text(text);
}

} // namespace

std::vector<platform::FieldValue> PeopleRow::Values() const {
    using platform::FieldValue;
    // The order is that of the field list in PartsSchema.cpp.
    return {FieldValue::Int(PictureID),
            FieldValue::Int(FileNo),
            TextValue(who_main),
            TextValue(who_mask),
            FieldValue::Bytes(photo_main),
            FieldValue::Bytes(photo_mask),
            FieldValue::Int(PairFile),
            FieldValue::Int(X),
            FieldValue::Int(Y),
            FieldValue::Int(Width),
            FieldValue::Int(Height),
            FieldValue::Int(Enable),
            FieldValue::Int(OptionID1),
            FileCnt ? FieldValue::Int(*FileCnt) : FieldValue()};
}

} // namespace common
