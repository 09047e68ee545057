#pragma once

#include "platform/data/Bookmark.h"
#include "platform/data/FieldValue.h"
#include "platform/data/TableSchema.h"

#include <QString>
#include <QStringView>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace platform {

class Connection;
class Statement;

// Where an edit of the recordset stands; the numbers are those the programs test.
enum class EditState { None = 0, Editing = 1, Adding = 2 };

// The rows of a record source as a keyset: the ordered list of their row keys, taken when the
// recordset is opened or requeried, so positions, bookmarks and counts are exact. Rows added
// through this recordset are appended at its end until the next Requery.
//
// Errors: every operation that cannot be done throws DataError (see DataError.h) and leaves
// the recordset as it was. Moving past either end is not an error: the recordset is then at
// BOF or EOF with no current row, and reading a field there throws DataError (NoCurrentRow).
//
// A recordset is one object for the whole life of its data control: Refresh opens it anew in
// place and Close empties it, so a reference kept across either stays valid. A closed
// recordset has no rows; reading or searching it throws DataError (NoCurrentRow).
class Recordset {
public:
    // What the owning data control does around the recordset's own work.
    struct Hooks {
        std::function<void()> beforeMove;    // the current row is about to change (Validate)
        std::function<void()> afterMove;     // the current row changed (Reposition)
        std::function<void()> valuesChanged; // the values shown for the current row changed
        std::function<void()> collectBound;  // Update is about to write: bound values go in
    };

    Recordset(const TableSchema& schema, Hooks hooks);
    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    // Moves. Each raises beforeMove and afterMove, also when it lands past an end.
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    void Move(int rows); // from the current row; from BOF or EOF counted from that end
    // Searches from the first row; a miss sets NoMatch and changes nothing else.
    void FindFirst(const QString& criteria);
    bool NoMatch() const { return noMatch_; }

    Bookmark GetBookmark() const;
    void SetBookmark(const Bookmark& bookmark);
    bool Bookmarkable() const { return true; }
    int AbsolutePosition() const; // 0-based, -1 with no current row
    void SetAbsolutePosition(int position);
    int RecordCount() const { return static_cast<int>(keys_.size()); }
    // EOF and BOF (C reserves the name EOF): past the last / before the first row; both on an
    // empty recordset.
    bool IsEOF() const;
    bool IsBOF() const;

    // A field of the current row (of the pending row while editing), by name in any letter case.
    FieldValue Field(QStringView name) const;
    FieldValue Field(int index) const; // index in the schema's fields
    // True when fields can be read: a current row, or a pending new row.
    bool HasValues() const;
    void SetField(QStringView name, const FieldValue& value);
    void SetField(int index, const FieldValue& value);

    void Edit();
    void AddNew();
    void Update();
    void CancelUpdate();
    EditState EditMode() const { return editState_; }
    // Deletes the current row; there is then no current row until the next move, and Move(1)
    // reaches the row that followed it.
    void Delete();
    // Reads the record source anew; the first row is then current.
    void Requery();

private:
    friend class DataControl;
    // The record source on `connection`, first row current; closed again when that fails.
    void Open(Connection& connection, RecordSourceQuery source);
    void Close();
    bool IsOpen() const { return connection_ != nullptr; }
    Connection& Db() const;

    bool HasCurrentRow() const;
    void RequireCurrentRow() const;
    void RequireWritable() const;
    void GoTo(long long target);
    void Leave();
    void Land(long long target);
    void LoadKeyset();
    void LoadRow();
    void LoadPictures() const;
    void Discard();
    int IndexOfKey(long long key) const;
    void InsertPending();
    void UpdatePending();

    Connection* connection_ = nullptr;
    const TableSchema& schema_;
    RecordSourceQuery source_{};
    Hooks hooks_;
    std::vector<int> pictureFields_;
    std::unique_ptr<Statement> selectRow_;
    std::unique_ptr<Statement> selectPictures_;

    std::vector<long long> keys_;
    // The first orderedPrefix_ keys are known to be in the record source's order; rows appended
    // by AddNew or re-sorted by an edit lie beyond it.
    size_t orderedPrefix_ = 0;
    mutable std::unordered_map<long long, int> indexOfKey_;
    mutable bool indexStale_ = true;

    long long pos_ = -1;
    bool onDeletedRow_ = false;
    bool noMatch_ = false;

    bool rowFound_ = false;
    mutable std::vector<FieldValue> row_;
    mutable bool picturesLoaded_ = false;

    EditState editState_ = EditState::None;
    std::map<int, FieldValue> pending_;
};

} // namespace platform
