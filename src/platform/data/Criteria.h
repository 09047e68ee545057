#pragma once

#include "platform/data/TableSchema.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace platform {

// One comparison of a FindFirst criteria text: a number field of the table, an operator and a
// whole number.
struct Condition {
    enum class Op { Equal, AtLeast, AtMost };
    int field; // index in the schema's fields
    Op op;
    long long value;
};

// Parses the criteria texts the programs build: `Field op number`, joined by "and" (any letter
// case), op one of "=", ">=", "<=", Field a number field of the schema (any letter case).
// Anything else throws DataError (Criteria); the text never reaches the database engine.
std::vector<Condition> ParseCriteria(const QString& text, const TableSchema& schema);

// The WHERE expression of parsed conditions: our own field names and one "?" per value, in order.
QByteArray ConditionsSql(const std::vector<Condition>& conditions, const TableSchema& schema);

} // namespace platform
