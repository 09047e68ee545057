#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

// Reads the comma-separated fields of a whole text one after the other, whatever the line
// breaks, as the programs' field-by-field data files are read: a field in double quotes runs to
// its closing quote (a comma or line break inside belongs to it) and loses the quotes; a field
// without quotes runs to the next comma or line end, with the blanks around it trimmed; the
// comma or line end after a field is passed over.
class FieldReader {
public:
    explicit FieldReader(QString text) : text_(std::move(text)) {}

    // Passes over lines that hold nothing but blanks; true when nothing else is left.
    bool AtEndAfterBlankLines();
    // The next field; nothing when the text ends before it or inside its quotes.
    std::optional<QString> Next();
    // The line (counted from 1) of the next field.
    int Line() const { return line_; }
    // What was passed over or cut off against the rule, one text per place, naming its line.
    const QStringList& Problems() const { return problems_; }

private:
    bool AtLineEnd() const;
    void SkipBlanks();
    void PassLineEnd();

    QString text_;
    qsizetype pos_ = 0;
    int line_ = 1;
    QStringList problems_;
};

} // namespace platform
