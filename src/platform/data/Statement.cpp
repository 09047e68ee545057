/*
 * Runs one SQLite statement from compilation to release and turns engine failures into DataError.
 * The constructor prepares the SQL, Bind fills parameters and can be chained, Step moves to a row,
 * and Int or Value read that row. Column reads need a preceding Step that returned true. When the
 * rows run out or a step fails, the statement resets itself and drops its parameters, so a new use
 * starts with Bind again.
 */
#include "platform/data/Statement.h"

#include "platform/data/DataError.h"
#include "platform/data/EngineError.h"

#include <sqlite3.h>

namespace platform {

namespace {

[[noreturn]] void ThrowEngine(sqlite3* db, int rc) {
    throw DataError(DataError::Kind::Engine, EngineErrorText(db, rc));
}

void Check(sqlite3* db, int rc) {
    if (rc != SQLITE_OK) {
        ThrowEngine(db, rc);
    }
}

} // namespace

Statement::Statement(sqlite3* db, const char* sql) : db_(db) {
    if (const int rc = sqlite3_prepare_v2(db_, sql, -1, &stmt_, nullptr); rc != SQLITE_OK) {
        // A constructor that throws gets no destructor call, so the handle is released here;
        // finalizing null does nothing.
        sqlite3_finalize(stmt_);
        ThrowEngine(db_, rc);
    }
}

Statement::~Statement() {
    sqlite3_finalize(stmt_);
}

Statement& Statement::Bind(int index, long long value) {
    Check(db_, sqlite3_bind_int64(stmt_, index, value));
    return *this;
}

Statement& Statement::Bind(int index, const FieldValue& value) {
    const auto& storage = value.storage();
    int rc = SQLITE_OK;
    if (const auto* number = std::get_if<long long>(&storage)) {
        rc = sqlite3_bind_int64(stmt_, index, *number);
    } else if (const auto* real = std::get_if<double>(&storage)) {
        rc = sqlite3_bind_double(stmt_, index, *real);
    } else if (const auto* text = std::get_if<QString>(&storage)) {
        const QByteArray utf8 = text->toUtf8();
        // The buffer dies with this block, so SQLITE_TRANSIENT makes SQLite take its own copy.
        rc = sqlite3_bind_text(stmt_, index, utf8.constData(), static_cast<int>(utf8.size()),
                               SQLITE_TRANSIENT);
    } else if (const auto* bytes = std::get_if<QByteArray>(&storage)) {
        // Empty bytes are stored as NULL and so come back from Value as a default FieldValue, not
        // as Bytes.
        rc = bytes->isEmpty() ? sqlite3_bind_null(stmt_, index)
                              : sqlite3_bind_blob(stmt_, index, bytes->constData(),
                                                  static_cast<int>(bytes->size()), SQLITE_TRANSIENT);
    } else {
        rc = sqlite3_bind_null(stmt_, index);
    }
    Check(db_, rc);
    return *this;
}

bool Statement::Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc != SQLITE_DONE) {
        // The text is fetched before Reset, whose own SQLite calls may replace the connection's
        // last error.
        const QString message = EngineErrorText(db_, rc);
        Reset();
        throw DataError(DataError::Kind::Engine, message);
    }
    Reset();
    return false;
}

void Statement::Run() {
    while (Step()) {
    }
}

void Statement::Reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

long long Statement::Int(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

FieldValue Statement::Value(int column) const {
    switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_INTEGER:
        return FieldValue::Int(sqlite3_column_int64(stmt_, column));
    case SQLITE_FLOAT:
        return FieldValue::Real(sqlite3_column_double(stmt_, column));
    case SQLITE_TEXT: {
        // The text call comes first: it may convert the value to UTF-8, and the byte count then
        // belongs to that form.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return FieldValue::Text(QString::fromUtf8(text, sqlite3_column_bytes(stmt_, column)));
    }
    case SQLITE_BLOB: {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt_, column));
        return FieldValue::Bytes(QByteArray(data, sqlite3_column_bytes(stmt_, column)));
    }
    default:
        return FieldValue();
    }
}

} // namespace platform
