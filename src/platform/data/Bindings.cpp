/*
 * Carries values between the current row of a recordset and the controls bound to its fields. Add
 * checks the field and registers the control, Show pushes row values out through the show
 * callbacks, and CollectChanges reads the controls back before a row is stored. The value kept in
 * shown links the two directions: it is the baseline against which a change is detected.
 */
#include "platform/data/Bindings.h"

#include "platform/data/DataError.h"
#include "platform/data/Recordset.h"

namespace platform {

namespace {

// Returns the field's index in the schema and refuses a mismatch of kind: a text binding to a
// picture field throws NoField.
int FieldOfKind(const TableSchema& schema, const QString& name, bool picture) {
    const int field = schema.RequireField(name);
    if ((schema.fields[field].kind == FieldKind::Picture) != picture) {
        throw DataError(DataError::Kind::NoField,
                        QStringLiteral("%1 は%2ｺﾝﾄﾛｰﾙに結び付けられません")
                            .arg(name, picture ? QStringLiteral("画像") : QStringLiteral("ﾃｷｽﾄ")));
    }
    return field;
}

// Two null pictures are equal and a null one differs from a real one; pixels are compared only
// when both exist.
bool SamePicture(const Picture& a, const Picture& b) {
    return a.IsNull() == b.IsNull() && (a.IsNull() || a.pixels() == b.pixels());
}

} // namespace

void BoundControls::Add(const PictureBinding& binding, const Recordset* recordset) {
    // The field is checked before push_back, so a refused binding leaves the list unchanged.
    pictures_.push_back({binding, FieldOfKind(schema_, binding.field, true), binding.owner, Picture()});
    if (recordset) {
        ShowOne(pictures_.back(), *recordset);
    }
}

void BoundControls::Add(const TextBinding& binding, const Recordset* recordset) {
    texts_.push_back({binding, FieldOfKind(schema_, binding.field, false), binding.owner, QString()});
    if (recordset) {
        ShowOne(texts_.back(), *recordset);
    }
}

void BoundControls::ShowOne(Bound<PictureBinding, Picture>& bound, const Recordset& recordset) {
    bound.shown = recordset.HasValues() ? DecodePicture(recordset.Field(bound.field).ToBytes()) : Picture();
    // Copies: the control's Change handler may bind another control, moving `bound`.
    const Picture shown = bound.shown;
    const auto show = bound.binding.show;
    show(shown);
}

void BoundControls::ShowOne(Bound<TextBinding, QString>& bound, const Recordset& recordset) {
    bound.shown = recordset.HasValues() ? recordset.Field(bound.field).ToText() : QString();
    const QString shown = bound.shown;
    const auto show = bound.binding.show;
    show(shown);
}

void BoundControls::Show(const Recordset& recordset) {
    // Bindings with a destroyed owner go first, because their callbacks may refer to a control
    // that no longer exists.
    std::erase_if(pictures_, [](const auto& bound) { return !bound.Alive(); });
    std::erase_if(texts_, [](const auto& bound) { return !bound.Alive(); });
    // By index, for the same reason.
    for (size_t i = 0; i < pictures_.size(); ++i) {
        ShowOne(pictures_[i], recordset);
    }
    for (size_t i = 0; i < texts_.size(); ++i) {
        ShowOne(texts_[i], recordset);
    }
}

void BoundControls::CollectChanges(Recordset& recordset) {
    for (auto& bound : pictures_) {
        if (!bound.Alive()) {
            continue;
        }
        const Picture picture = bound.binding.read();
        if (!SamePicture(picture, bound.shown)) {
            const PictureStorage storage = bound.binding.storage ? bound.binding.storage() : PictureStorage{};
            recordset.SetField(bound.field, FieldValue::Bytes(EncodePicture(picture, storage)));
            bound.shown = picture; // written: a later Update need not store it again
        }
    }
    for (auto& bound : texts_) {
        if (!bound.Alive()) {
            continue;
        }
        const QString text = bound.binding.read();
        if (text != bound.shown) {
            // Clearing a control that showed "12" writes an empty field, not a text of length
            // zero.
            recordset.SetField(bound.field, text.isEmpty() ? FieldValue() : FieldValue::Text(text));
            bound.shown = text;
        }
    }
}

} // namespace platform
