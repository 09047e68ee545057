/*
 * Browses and edits a table through a list of row keys, with a cached copy of the row at pos_.
 * Moves go through GoTo, which drops any unsaved edit, raises the hook for leaving, then clamps
 * the target, loads the row and raises the hooks for arriving. Edit or AddNew opens a pending set
 * of field values, SetField fills it, and Update writes it out. The key list is read only by Open
 * and Requery; in between, inserts append to it and deletes remove from it, and orderedPrefix_
 * tracks how much of it can still be trusted to be sorted.
 */
#include "platform/data/Recordset.h"

#include "platform/data/Connection.h"
#include "platform/data/Criteria.h"
#include "platform/data/DataError.h"
#include "platform/data/Statement.h"

#include <algorithm>
#include <sqlite3.h>

namespace platform {

namespace {

// The current row without its pictures, in field order.
QByteArray SelectRowSql(const TableSchema& schema) {
    QByteArray sql = "SELECT ";
    for (int i = 0; i < schema.FieldCount(); ++i) {
        sql += i ? ", " : "";
        // NULL holds the picture's place, so that column i of the result is still field i of the
        // schema, as LoadRow expects.
        sql += schema.fields[i].kind == FieldKind::Picture ? "NULL" : schema.fields[i].name;
    }
    return sql + " FROM " + schema.table + " WHERE rowid = ?";
}

// The picture fields, read only when asked for.
std::vector<int> PictureFields(const TableSchema& schema) {
    std::vector<int> fields;
    for (int i = 0; i < schema.FieldCount(); ++i) {
        if (schema.fields[i].kind == FieldKind::Picture) {
            fields.push_back(i);
        }
    }
    return fields;
}

// Columns here follow pictureFields, not the schema: result column i belongs to field
// pictureFields[i], which is how LoadPictures puts them back.
QByteArray SelectPicturesSql(const TableSchema& schema, const std::vector<int>& pictureFields) {
    QByteArray sql = "SELECT ";
    for (size_t i = 0; i < pictureFields.size(); ++i) {
        sql += i ? ", " : "";
        sql += schema.fields[pictureFields[i]].name;
    }
    return sql + " FROM " + schema.table + " WHERE rowid = ?";
}

// Brings a value into the form of its field before it is stored as pending, so the text "12" set
// on a number field reads back as the number 12. Null is accepted for every kind; text that is no
// number throws BadValue on a number field.
FieldValue NormalizedFor(FieldKind kind, const FieldValue& value) {
    if (value.IsNull()) {
        return value;
    }
    switch (kind) {
    case FieldKind::Number:
        return FieldValue::Int(value.ToInt16());
    case FieldKind::Text:
        return FieldValue::Text(value.ToText());
    case FieldKind::Picture:
        return FieldValue::Bytes(value.ToBytes());
    }
    return value;
}

[[noreturn]] void ThrowNoCurrentRow(const char* why) {
    throw DataError(DataError::Kind::NoCurrentRow, QString::fromLatin1(why));
}

} // namespace

// The schema is kept by reference and must outlive the recordset. It is declared before
// pictureFields_ and row_, whose initialisers read it.
Recordset::Recordset(const TableSchema& schema, Hooks hooks)
    : schema_(schema), hooks_(std::move(hooks)), pictureFields_(PictureFields(schema_)),
      row_(schema_.fields.size()) {}

// Defined here because destroying the unique_ptr members needs the complete type Statement, which
// the header only declares.
Recordset::~Recordset() = default;

void Recordset::Open(Connection& connection, RecordSourceQuery source) {
    Close();
    connection_ = &connection;
    source_ = source;
    try {
        selectRow_ = std::make_unique<Statement>(Db().handle(), SelectRowSql(schema_).constData());
        if (!pictureFields_.empty()) {
            selectPictures_ = std::make_unique<Statement>(
                Db().handle(), SelectPicturesSql(schema_, pictureFields_).constData());
        }
        LoadKeyset();
        // With an empty keyset position 0 equals RecordCount, so LoadRow loads nothing and both
        // IsEOF and IsBOF hold.
        pos_ = 0;
        LoadRow();
    } catch (const DataError&) {
        Close();
        throw;
    }
}

void Recordset::Close() {
    Discard();
    // The statements are released while the connection is still set. The values in row_ stay
    // behind, but with rowFound_ false they can't be read.
    selectRow_.reset();
    selectPictures_.reset();
    connection_ = nullptr;
    keys_.clear();
    orderedPrefix_ = 0;
    indexStale_ = true;
    pos_ = -1;
    onDeletedRow_ = false;
    noMatch_ = false;
    rowFound_ = false;
    picturesLoaded_ = false;
}

Connection& Recordset::Db() const {
    if (!connection_) {
        ThrowNoCurrentRow("The recordset is closed");
    }
    return *connection_;
}

void Recordset::LoadKeyset() {
    Statement keyset(Db().handle(), source_.keyset);
    // Keys are gathered in a local list first, so an error while stepping leaves the previous
    // keyset in place.
    std::vector<long long> keys;
    while (keyset.Step()) {
        keys.push_back(keyset.Int(0));
    }
    keys_ = std::move(keys);
    orderedPrefix_ = keys_.size();
    indexStale_ = true;
    onDeletedRow_ = false;
}

// Refreshes the cached row for pos_. A key whose row has since gone from the table leaves
// rowFound_ false, and RequireCurrentRow then reports it, although the key still counts as a
// position.
void Recordset::LoadRow() {
    rowFound_ = false;
    picturesLoaded_ = false;
    if (!HasCurrentRow()) {
        return;
    }
    selectRow_->Bind(1, keys_[pos_]);
    if (selectRow_->Step()) {
        for (int i = 0; i < schema_.FieldCount(); ++i) {
            row_[i] = selectRow_->Value(i);
        }
        rowFound_ = true;
    }
    // SQLite refuses new bindings on a statement that has been stepped and not reset, so this
    // prepares it for the next row.
    selectRow_->Reset();
}

// Fills the picture places of row_ on first use. It is const because Field is, hence the mutable
// cache.
void Recordset::LoadPictures() const {
    picturesLoaded_ = true;
    if (!selectPictures_) {
        return;
    }
    selectPictures_->Bind(1, keys_[pos_]);
    if (selectPictures_->Step()) {
        for (size_t i = 0; i < pictureFields_.size(); ++i) {
            row_[pictureFields_[i]] = selectPictures_->Value(static_cast<int>(i));
        }
    }
    selectPictures_->Reset();
}

bool Recordset::HasCurrentRow() const {
    return !onDeletedRow_ && pos_ >= 0 && pos_ < RecordCount();
}

void Recordset::RequireCurrentRow() const {
    if (onDeletedRow_) {
        ThrowNoCurrentRow("The current row has been deleted");
    }
    if (!HasCurrentRow()) {
        ThrowNoCurrentRow("There is no current row");
    }
    if (!rowFound_) {
        ThrowNoCurrentRow("The current row no longer exists");
    }
}

void Recordset::RequireWritable() const {
    if (Db().readOnly()) {
        throw DataError(DataError::Kind::ReadOnly,
                        QStringLiteral("%1 は読み取り専用で開かれています").arg(Db().path()));
    }
}

bool Recordset::IsEOF() const {
    // After a delete pos_ may equal RecordCount without being EOF: deleting the last of three rows
    // leaves pos_ 2 and count 2, and EOF is reported only after the next move. Deleting the sole
    // row makes EOF and BOF true at once.
    return keys_.empty() || (!onDeletedRow_ && pos_ >= RecordCount());
}

bool Recordset::IsBOF() const {
    return keys_.empty() || pos_ < 0;
}

int Recordset::AbsolutePosition() const {
    return HasCurrentRow() ? static_cast<int>(pos_) : -1;
}

void Recordset::Discard() {
    editState_ = EditState::None;
    pending_.clear();
}

void Recordset::Leave() {
    // The edit is dropped before the hook runs, so fields read inside it come from the stored row,
    // which is still the current one.
    Discard();
    if (hooks_.beforeMove) {
        hooks_.beforeMove();
    }
}

void Recordset::Land(long long target) {
    // Position -1 stands for BOF and RecordCount for EOF. With 10 rows, a target of 25 lands on 10
    // and a target of -5 on -1.
    pos_ = std::clamp<long long>(target, -1, RecordCount());
    onDeletedRow_ = false;
    LoadRow();
    // Values are announced before the move itself, so an afterMove handler runs after
    // valuesChanged has been handled.
    if (hooks_.valuesChanged) {
        hooks_.valuesChanged();
    }
    if (hooks_.afterMove) {
        hooks_.afterMove();
    }
}

void Recordset::GoTo(long long target) {
    Leave();
    Land(target);
}

void Recordset::MoveFirst() {
    GoTo(0);
}

void Recordset::MoveLast() {
    GoTo(RecordCount() - 1);
}

void Recordset::MoveNext() {
    Move(1);
}

void Recordset::MovePrevious() {
    Move(-1);
}

void Recordset::Move(int rows) {
    if (!onDeletedRow_) {
        // The sum is computed in long long, so a very large step can't overflow before Land clamps
        // it.
        GoTo(pos_ + rows);
        return;
    }
    // The deleted row no longer holds a place: its successor now stands at pos_.
    if (rows == 0) {
        ThrowNoCurrentRow("The current row has been deleted");
    }
    // With the row at index 2 deleted, Move(1) goes to 2 - 1 + 1 = 2, where the successor now
    // stands, and Move(-1) goes to 1.
    GoTo(rows > 0 ? pos_ - 1 + rows : pos_ + rows);
}

int Recordset::IndexOfKey(long long key) const {
    // The map is rebuilt only when a lookup needs it. Code that inserts into, erases from or
    // replaces keys_ must therefore set indexStale_, or lookups return old positions.
    if (indexStale_) {
        indexOfKey_.clear();
        for (size_t i = 0; i < keys_.size(); ++i) {
            indexOfKey_.emplace(keys_[i], static_cast<int>(i));
        }
        indexStale_ = false;
    }
    const auto found = indexOfKey_.find(key);
    return found == indexOfKey_.end() ? -1 : found->second;
}

void Recordset::FindFirst(const QString& criteria) {
    const std::vector<Condition> conditions = ParseCriteria(criteria, schema_);
    const QByteArray sql = QByteArray("SELECT rowid FROM ") + schema_.table + " WHERE " +
                           ConditionsSql(conditions, schema_) + source_.orderBy;
    Statement search(Db().handle(), sql.constData());
    for (size_t i = 0; i < conditions.size(); ++i) {
        // Values are bound as parameters, numbered from 1 in the order of the conditions, which
        // must match the placeholders in the SQL.
        search.Bind(static_cast<int>(i) + 1, conditions[i].value);
    }
    // Matches come in the record source's order, which is the keyset's order over its ordered
    // prefix: the first match found there is the answer. Keys beyond the prefix can be anywhere
    // in the search's order, so the lowest of them counts until a prefix match turns up.
    int best = -1;
    while (search.Step()) {
        const int index = IndexOfKey(search.Int(0));
        // A row that was added to the table by other means since the keyset was taken has no
        // position here and is passed over.
        if (index < 0) {
            continue;
        }
        if (best < 0 || index < best) {
            best = index;
        }
        // With a prefix of 5 and matches at 7 and then 3, best goes from 7 to 3 and the search
        // ends, since later prefix matches can only have higher positions.
        if (static_cast<size_t>(index) < orderedPrefix_) {
            search.Reset();
            break;
        }
    }
    noMatch_ = best < 0;
    // A miss doesn't go through GoTo, so the current row and an unsaved edit both survive it.
    if (!noMatch_) {
        GoTo(best);
    }
}

Bookmark Recordset::GetBookmark() const {
    RequireCurrentRow();
    // The bookmark holds the row key rather than the position, so it still finds its row after
    // deletes or a Requery have shifted the list.
    return Bookmark{keys_[pos_]};
}

void Recordset::SetBookmark(const Bookmark& bookmark) {
    const int index = IndexOfKey(bookmark.key);
    if (index < 0) {
        ThrowNoCurrentRow("The row of the bookmark no longer exists");
    }
    GoTo(index);
}

void Recordset::SetAbsolutePosition(int position) {
    // Unlike Move, this doesn't clamp: with 10 rows, 0 to 9 are accepted and 10 throws instead of
    // landing on EOF.
    if (position < 0 || position >= RecordCount()) {
        throw DataError(
            DataError::Kind::BadValue,
            QStringLiteral("%2 件のうち %1 番目のﾚｺｰﾄﾞはありません").arg(position).arg(RecordCount()));
    }
    GoTo(position);
}

bool Recordset::HasValues() const {
    return editState_ == EditState::Adding || (HasCurrentRow() && rowFound_);
}

FieldValue Recordset::Field(QStringView name) const {
    return Field(schema_.RequireField(name));
}

FieldValue Recordset::Field(int index) const {
    if (index < 0 || index >= schema_.FieldCount()) {
        throw DataError(DataError::Kind::NoField,
                        QStringLiteral("%1 に %2 番目のﾌｨｰﾙﾄﾞはありません").arg(schema_.table).arg(index));
    }
    // Pending values hide the stored ones. A field not yet set reads as null in a new row, but
    // falls through to the stored value while editing.
    if (editState_ != EditState::None) {
        const auto found = pending_.find(index);
        if (found != pending_.end()) {
            return found->second;
        }
        if (editState_ == EditState::Adding) {
            return FieldValue();
        }
    }
    RequireCurrentRow();
    if (schema_.fields[index].kind == FieldKind::Picture && !picturesLoaded_) {
        LoadPictures();
    }
    return row_[index];
}

void Recordset::SetField(QStringView name, const FieldValue& value) {
    SetField(schema_.RequireField(name), value);
}

void Recordset::SetField(int index, const FieldValue& value) {
    if (index < 0 || index >= schema_.FieldCount()) {
        throw DataError(DataError::Kind::NoField,
                        QStringLiteral("%1 に %2 番目のﾌｨｰﾙﾄﾞはありません").arg(schema_.table).arg(index));
    }
    if (editState_ == EditState::None) {
        throw DataError(DataError::Kind::NotEditing,
                        QStringLiteral("編集でも追加でもないのにﾌｨｰﾙﾄﾞが設定されました"));
    }
    pending_[index] = NormalizedFor(schema_.fields[index].kind, value);
}

void Recordset::Edit() {
    RequireWritable();
    RequireCurrentRow();
    pending_.clear();
    editState_ = EditState::Editing;
}

void Recordset::AddNew() {
    RequireWritable();
    // The position is left alone, so CancelUpdate or a finished insert brings the former current
    // row back into view.
    pending_.clear();
    editState_ = EditState::Adding;
    if (hooks_.valuesChanged) {
        hooks_.valuesChanged();
    }
}

void Recordset::Update() {
    if (editState_ == EditState::None) {
        throw DataError(DataError::Kind::NotEditing,
                        QStringLiteral("編集でも追加でもないのに更新されました"));
    }
    // This must run while the edit state is still set, because SetField refuses values otherwise,
    // and before the SQL is built from pending_.
    if (hooks_.collectBound) {
        hooks_.collectBound();
    }
    if (editState_ == EditState::Adding) {
        InsertPending();
        // Reached only if the insert succeeded; when it throws, the pending values and the edit
        // state remain. The discard comes before the hook so that Field returns the current row
        // again.
        Discard();
        if (hooks_.valuesChanged) {
            hooks_.valuesChanged(); // the bound controls showed the new row; the current row is back
        }
        return;
    }
    UpdatePending();
    Discard();
    LoadRow();
}

void Recordset::InsertPending() {
    QByteArray columns;
    QByteArray values;
    // Both loops walk the same sorted map, so names and values line up. Setting FileNo and X gives
    // two names, "?, ?" and parameters 1 and 2.
    for (const auto& [index, value] : pending_) {
        columns += columns.isEmpty() ? "" : ", ";
        columns += schema_.fields[index].name;
        values += values.isEmpty() ? "?" : ", ?";
    }
    const QByteArray into = QByteArray("INSERT INTO ") + schema_.table;
    const QByteArray sql =
        pending_.empty() ? into + " DEFAULT VALUES" : into + " (" + columns + ") VALUES (" + values + ")";
    Statement insert(Db().handle(), sql.constData());
    int parameter = 1;
    for (const auto& [index, value] : pending_) {
        insert.Bind(parameter++, value);
    }
    insert.Run();
    // Tested before the key is appended: at EOF of 3 rows pos_ is 3, which would be the index of
    // the new row afterwards.
    const bool wasAtEnd = pos_ >= RecordCount();
    // The key goes at the end whatever its sort values are, and orderedPrefix_ isn't raised to
    // cover it.
    keys_.push_back(sqlite3_last_insert_rowid(Db().handle()));
    indexStale_ = true;
    if (wasAtEnd) {
        pos_ = RecordCount(); // still past the end, not on the new row
    }
}

void Recordset::UpdatePending() {
    if (pending_.empty()) {
        return;
    }
    QByteArray assignments;
    bool reordered = false;
    for (const auto& [index, value] : pending_) {
        assignments += assignments.isEmpty() ? "" : ", ";
        assignments += schema_.fields[index].name;
        assignments += " = ?";
        reordered = reordered || schema_.fields[index].sortKey;
    }
    Statement update(
        Db().handle(),
        (QByteArray("UPDATE ") + schema_.table + " SET " + assignments + " WHERE rowid = ?").constData());
    int parameter = 1;
    for (const auto& [index, value] : pending_) {
        update.Bind(parameter++, value);
    }
    // After the loop parameter is one past the last value, which is the placeholder in the WHERE
    // clause.
    update.Bind(parameter, keys_[pos_]);
    update.Run();
    // An UPDATE that matches no row is no error to SQLite, so the change count is what reveals
    // that the row has gone.
    if (sqlite3_changes(Db().handle()) != 1) {
        ThrowNoCurrentRow("The current row no longer exists");
    }
    if (reordered) {
        // A changed sort field may put the row out of order, so trust ends just before it: editing
        // index 4 of 10 sorted rows leaves a prefix of 4.
        orderedPrefix_ = std::min(orderedPrefix_, static_cast<size_t>(pos_));
    }
}

void Recordset::CancelUpdate() {
    if (editState_ == EditState::None) {
        return;
    }
    Discard();
    if (hooks_.valuesChanged) {
        hooks_.valuesChanged();
    }
}

void Recordset::Delete() {
    RequireWritable();
    RequireCurrentRow();
    Discard();
    Statement remove(Db().handle(),
                     (QByteArray("DELETE FROM ") + schema_.table + " WHERE rowid = ?").constData());
    remove.Bind(1, keys_[pos_]);
    remove.Run();
    // The key is removed only after the DELETE has run, so a failure leaves the keyset intact.
    // pos_ keeps its value and now marks the successor, which Move takes into account.
    keys_.erase(keys_.begin() + pos_);
    if (static_cast<size_t>(pos_) < orderedPrefix_) {
        --orderedPrefix_;
    }
    indexStale_ = true;
    onDeletedRow_ = true;
    rowFound_ = false;
}

void Recordset::Requery() {
    Db(); // a closed recordset fails before Validate is raised
    // GoTo can't be used here, because the new keys have to be loaded between leaving the old row
    // and landing on the first one.
    Leave();
    LoadKeyset();
    Land(0);
}

} // namespace platform
