#pragma once

#include <QString>
#include <stdexcept>

namespace platform {

// Every failure of the data layer is reported by throwing DataError: opening a file that does
// not hold the schema's table, a refused record source or criteria text, reading a field where there
// is no current row, a write that the engine refused. Callers catch it where the program has
// a rule for the failure (a message, a dropped pending row) and let it pass elsewhere.
class DataError : public std::runtime_error {
public:
    enum class Kind {
        OpenFailed,    // the file is missing, unreadable or not a database at all
        NoUsableTable, // a database without a usable table of the schema
        RecordSource,  // a record source text that the schema does not accept
        Criteria,      // a FindFirst criteria text outside the accepted form
        NoField,       // a field name that is not a column of the table
        NoCurrentRow,  // no current row (BOF, EOF, a deleted row, an empty recordset)
        BadValue,      // a value that does not fit its field
        NotEditing,    // a field set or Update without Edit or AddNew
        ReadOnly,      // a write through a read-only data control
        Engine,        // the database engine reported an error
    };

    DataError(Kind kind, const QString& message) : std::runtime_error(message.toStdString()), kind_(kind) {}

    Kind kind() const { return kind_; }
    QString message() const { return QString::fromStdString(what()); }

private:
    Kind kind_;
};

} // namespace platform
