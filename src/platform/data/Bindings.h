#pragma once

#include "platform/data/PictureCodec.h"
#include "platform/data/TableSchema.h"
#include "platform/picture/Picture.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

namespace platform {

class Recordset;

// A picture control bound to `photo_main` or `photo_mask`. `show` puts the current row's
// picture into the control (a null picture where the row has none) and raises the control's
// Change; `read` gives the control's picture for Update; `storage`, when set, says how Update
// stores it (PNG otherwise). With an owner, the binding ends when the owner is destroyed.
//
// An imaging control adapts in two lines, e.g.
//     data->BindPicture({"photo_main", [c] { return c->picture(); },
//                        [c](const Picture& p) { c->SetPicture(p); }, {}, c});
struct PictureBinding {
    QString field;
    std::function<Picture()> read;
    std::function<void(const Picture&)> show;
    std::function<PictureStorage()> storage;
    QObject* owner = nullptr;
};

// A text control bound to any field that is not a picture; numbers travel as decimal text and
// an empty text stores an empty field.
struct TextBinding {
    QString field;
    std::function<QString()> read;
    std::function<void(const QString&)> show;
    QObject* owner = nullptr;
};

// The controls bound to one data control. Each remembers what it was last shown, so Update
// writes only the controls whose value changed since (others leave the fields that code set
// through the recordset alone).
class BoundControls {
public:
    explicit BoundControls(const TableSchema& schema) : schema_(schema) {}

    // Throws DataError (NoField) for a field the binding cannot hold. With an open recordset,
    // the new control shows its current row at once.
    void Add(const PictureBinding& binding, const Recordset* recordset);
    void Add(const TextBinding& binding, const Recordset* recordset);

    // Shows the values of the recordset's current (or pending) row; empty values when there is
    // no row. Pictures are decoded only here, so moves without bound pictures never decode.
    void Show(const Recordset& recordset);
    // Sets the fields of changed controls on the recordset's pending row.
    void CollectChanges(Recordset& recordset);

private:
    template <typename Binding, typename Value> struct Bound {
        Binding binding;
        int field;
        QPointer<QObject> owner;
        Value shown;
        bool Alive() const { return !binding.owner || owner; }
    };

    static void ShowOne(Bound<PictureBinding, Picture>& bound, const Recordset& recordset);
    static void ShowOne(Bound<TextBinding, QString>& bound, const Recordset& recordset);

    const TableSchema& schema_;
    std::vector<Bound<PictureBinding, Picture>> pictures_;
    std::vector<Bound<TextBinding, QString>> texts_;
};

} // namespace platform
