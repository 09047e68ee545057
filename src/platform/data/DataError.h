#pragma once

#include <QString>
#include <stdexcept>

namespace platform {

// Every failure of the data layer is reported by throwing DataError: opening a file that is
// not a parts database, a refused record source or criteria text, reading a field where there
// is no current row, a write that the engine refused. Callers catch it where the program has
// a rule for the failure (a message, a dropped pending row) and let it pass elsewhere.
class DataError : public std::runtime_error {
public:
    enum class Kind {
        OpenFailed,       // the file is missing, unreadable or not a database at all
        NotPartsDatabase, // a database without a usable table `people`
        RecordSource,     // a record source text the programs do not use
        Criteria,         // a FindFirst criteria text outside the accepted form
        NoField,          // a field name that is not a column of `people`
        NoCurrentRow,     // no current row (BOF, EOF, a deleted row, an empty recordset)
        BadValue,         // a value that does not fit its field
        NotEditing,       // a field set or Update without Edit or AddNew
        ReadOnly,         // a write through a read-only data control
        Engine,           // the database engine reported an error
    };

    DataError(Kind kind, const QString& message) : std::runtime_error(message.toStdString()), kind_(kind) {}

    Kind kind() const { return kind_; }
    QString message() const { return QString::fromStdString(what()); }

private:
    Kind kind_;
};

} // namespace platform
