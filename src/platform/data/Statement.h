#pragma once

#include "platform/data/FieldValue.h"

#include <QString>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// One prepared SQL statement. Parameters are always bound, never pasted into the text.
// A statement that has produced its rows (or was reset) holds no lock on the file, so other
// connections to the same database can write between two moves.
class Statement {
public:
    Statement(sqlite3* db, const char* sql); // throws DataError (Engine)
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, long long value);
    Statement& Bind(int index, const FieldValue& value);

    // Advances to the next result row; false when there is none (the statement is then reset).
    // Throws DataError (Engine) on failure, after resetting.
    bool Step();
    // Runs a statement that returns no rows.
    void Run();
    // Ends the current use: releases the read lock and clears the parameters.
    void Reset();

    long long Int(int column) const;
    FieldValue Value(int column) const;

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

} // namespace platform
