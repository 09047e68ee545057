/*
 * Joins a file connection, the recordset read through it and the controls bound to its fields. The
 * recordset reports its moves through hooks, which become the Validate and Reposition signals and
 * carry values to and from the bound controls. Refresh replaces the connection but reuses the
 * recordset object, and the transaction methods act on the connection of the moment. Transaction
 * wraps them for one scope.
 */
#include "platform/data/DataControl.h"

#include "platform/data/Connection.h"
#include "platform/data/DataError.h"

#include <sqlite3.h>

namespace platform {

// The hooks capture `this` and use `bound_`, which is constructed after the recordset, so they
// must not run before construction is complete.
DataControl::DataControl(const TableSchema& schema, QObject* parent)
    : QObject(parent), schema_(schema),
      recordset_(schema, platform::Recordset::Hooks{[this] { emit Validate(); },
                                                    [this] { emit Reposition(); }, [this] { ShowBound(); },
                                                    [this] { bound_.CollectChanges(recordset_); }}),
      bound_(schema) {}

// Members go in reverse order of declaration: the recordset before the connection, as in Close.
DataControl::~DataControl() = default;

void DataControl::SetRecordSource(const QString& text) {
    // Called only for its check: it throws on a refused text, and the former record source is then
    // kept.
    schema_.ResolveRecordSource(text);
    recordSource_ = text;
}

void DataControl::Refresh() {
    const RecordSourceQuery query = schema_.ResolveRecordSource(recordSource_);
    if (IsOpen()) {
        // Raised while the old row is still current, so handlers can still read it.
        emit Validate();
    }
    Close();
    connection_ = Connection::Open(
        databaseName_, readOnly_ ? Connection::Mode::ReadOnly : Connection::Mode::ReadWrite, schema_);
    connection_->SetBusyWait(whileWaiting_);
    try {
        recordset_.Open(*connection_, query);
    } catch (const DataError&) {
        // The connection is already open at this point; without this the control would go on
        // holding the file.
        Close();
        throw;
    }
    ShowBound();
    emit Reposition();
}

bool DataControl::IsOpen() const {
    return recordset_.IsOpen();
}

bool DataControl::CanWrite() const {
    // IsOpen comes first because there is no connection to ask while closed.
    return IsOpen() && !readOnly_ && sqlite3_db_readonly(connection_->handle(), "main") == 0;
}

void DataControl::Close() {
    recordset_.Close(); // its statements go before the connection they belong to
    connection_.reset();
}

platform::Recordset& DataControl::Recordset() {
    if (!IsOpen()) {
        throw DataError(DataError::Kind::NoCurrentRow, QStringLiteral("ﾃﾞｰﾀｺﾝﾄﾛｰﾙが開かれていません"));
    }
    return recordset_;
}

void DataControl::ShowBound() {
    bound_.Show(recordset_);
}

void DataControl::BindPicture(const PictureBinding& binding) {
    bound_.Add(binding, IsOpen() ? &recordset_ : nullptr);
}

void DataControl::BindText(const TextBinding& binding) {
    bound_.Add(binding, IsOpen() ? &recordset_ : nullptr);
}

void DataControl::SetBusyWait(std::function<bool()> whileWaiting) {
    whileWaiting_ = std::move(whileWaiting);
    if (connection_) {
        connection_->SetBusyWait(whileWaiting_);
    }
}

void DataControl::BeginTrans() {
    Recordset(); // throws when closed
    // Autocommit is off exactly while a transaction is open, and SQLite does not nest BEGIN.
    if (!sqlite3_get_autocommit(connection_->handle())) {
        throw DataError(DataError::Kind::Engine, QStringLiteral("ﾄﾗﾝｻﾞｸｼｮﾝはすでに始まっています"));
    }
    // Take the write lock now, so a busy file fails here rather than half-way through.
    connection_->Exec(connection_->readOnly() ? "BEGIN" : "BEGIN IMMEDIATE");
}

void DataControl::CommitTrans() {
    Recordset();
    connection_->Exec("COMMIT");
}

void DataControl::Rollback() {
    Recordset();
    // SQLite may have rolled back by itself after an error such as a full disk, and ROLLBACK would
    // then fail. The requery is needed either way.
    if (!sqlite3_get_autocommit(connection_->handle())) {
        connection_->Exec("ROLLBACK");
    }
    recordset_.Requery();
}

Transaction::Transaction(DataControl& control) : control_(control) {
    // If this throws, the object was never constructed and its destructor does not run, so a
    // transaction begun elsewhere is not rolled back.
    control_.BeginTrans();
}

Transaction::~Transaction() {
    if (open_) {
        try {
            control_.Rollback();
        } catch (const DataError&) {
            // Closing the connection rolls back what is left; nothing more can be done here.
        }
    }
}

void Transaction::Commit() {
    control_.CommitTrans();
    // Reached only when the commit succeeded; after a failed one the destructor still rolls back.
    open_ = false;
}

} // namespace platform
