#pragma once

#include "platform/data/Bindings.h"
#include "platform/data/Recordset.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace platform {

class Connection;

// A window's data control: the database file, the record source, the recordset over it and
// the controls bound to its fields, all by the schema of the file's table. Validate is raised before and
// Reposition after every change of the current row, also for moves made by code on the recordset.
//
// Errors are thrown as DataError (see DataError.h).
class DataControl : public QObject {
    Q_OBJECT
public:
    explicit DataControl(const TableSchema& schema, QObject* parent = nullptr);
    ~DataControl() override;

    const QString& DatabaseName() const { return databaseName_; }
    void SetDatabaseName(const QString& path) { databaseName_ = path; }
    const QString& RecordSource() const { return recordSource_; }
    // Only the schema's record sources are accepted; others throw at once.
    void SetRecordSource(const QString& text);
    // Read-only data controls never write their file.
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }

    // Opens the record source anew on the file now named; the first row is then current.
    // On failure the control is closed and the error thrown.
    void Refresh();
    bool IsOpen() const;
    // Whether the control is open on a connection that may write its file. The engine opens a
    // file that cannot be written then for reading only, and such a connection stays so after the
    // file may be written: only a Refresh meets the file as it is now.
    bool CanWrite() const;
    // Releases the file (compaction needs every connection closed).
    void Close();
    // Throws DataError (NoCurrentRow) while the control is not open. The recordset is the same
    // object across Refresh and Close (see Recordset).
    platform::Recordset& Recordset();

    // A bound control shows the current row at once when the control is open.
    void BindPicture(const PictureBinding& binding);
    void BindText(const TextBinding& binding);

    // What the control's file connection runs while it waits for a busy file (see
    // Connection::SetBusyWait); kept for the connections of later refreshes too.
    void SetBusyWait(std::function<bool()> whileWaiting);

    // One transaction around several writes. Rollback leaves the file as it was at BeginTrans
    // and reads the record source anew (first row current), since rows of the keyset may be gone.
    void BeginTrans();
    void CommitTrans();
    void Rollback();

signals:
    void Validate();
    void Reposition();

private:
    void ShowBound();

    const TableSchema& schema_;
    QString databaseName_;
    QString recordSource_;
    bool readOnly_ = false;
    std::unique_ptr<Connection> connection_;
    std::function<bool()> whileWaiting_;
    platform::Recordset recordset_;
    BoundControls bound_;
};

// Runs the writes of one scope as a transaction: Commit makes them durable; leaving the scope
// without Commit (an exception on the way) rolls them all back.
class Transaction {
public:
    explicit Transaction(DataControl& control);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit();

private:
    DataControl& control_;
    bool open_ = true;
};

} // namespace platform
