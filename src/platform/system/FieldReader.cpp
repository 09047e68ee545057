/*
 * Moves one position through a text held whole; each Next cuts off a field, and the line count
 * follows the line ends passed. Next takes a blank line as one empty field, so a caller that wants
 * such lines ignored asks AtEndAfterBlankLines first.
 */
#include "platform/system/FieldReader.h"

namespace platform {

namespace {

bool IsBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Only spaces and tabs: a full-width space is part of a name.
QString TrimBlanks(QStringView field) {
    while (!field.isEmpty() && IsBlank(field.front())) {
        field = field.mid(1);
    }
    while (!field.isEmpty() && IsBlank(field.back())) {
        field.chop(1);
    }
    return field.toString();
}

} // namespace

bool FieldReader::AtLineEnd() const {
    return pos_ < text_.size() && (text_[pos_] == QLatin1Char('\r') || text_[pos_] == QLatin1Char('\n'));
}

void FieldReader::SkipBlanks() {
    while (pos_ < text_.size() && IsBlank(text_[pos_])) {
        ++pos_;
    }
}

// CR LF, LF and a lone CR each end one line.
void FieldReader::PassLineEnd() {
    // The caller must have seen AtLineEnd return true: the first character is read without a
    // bounds check.
    if (text_[pos_] == QLatin1Char('\r') && pos_ + 1 < text_.size() && text_[pos_ + 1] == QLatin1Char('\n')) {
        ++pos_;
    }
    ++pos_;
    ++line_;
}

bool FieldReader::AtEndAfterBlankLines() {
    while (true) {
        const qsizetype start = pos_;
        SkipBlanks();
        if (pos_ == text_.size()) {
            return true;
        }
        if (!AtLineEnd()) {
            // This line holds a field, so its leading blanks are given back.
            pos_ = start;
            return false;
        }
        PassLineEnd();
    }
}

std::optional<QString> FieldReader::Next() {
    SkipBlanks();
    // A comma at the very end opens no further field: "a," gives "a" and then nothing, while
    // "a,,b" has an empty field in the middle.
    if (pos_ == text_.size()) {
        return std::nullopt;
    }
    const bool quoted = text_[pos_] == QLatin1Char('"');
    QString field;
    if (quoted) {
        const qsizetype close = text_.indexOf(QLatin1Char('"'), pos_ + 1);
        if (close < 0) {
            problems_ << QStringLiteral("%1 行目の引用符が閉じていません").arg(line_);
            // Going to the end makes later calls find nothing, instead of reading the unclosed
            // field's contents as fields.
            pos_ = text_.size();
            return std::nullopt;
        }
        field = text_.mid(pos_ + 1, close - pos_ - 1);
        // A CR LF pair is counted under both characters, so one is taken off for each pair: two
        // LF, one CR and one pair make 2 + 1 - 1 = 2 lines.
        line_ += static_cast<int>(field.count(QLatin1Char('\n')) + field.count(QLatin1Char('\r')) -
                                  field.count(QStringLiteral("\r\n")));
        pos_ = close + 1;
    }
    // An unquoted field, or what stands between a closing quote and the comma or line end.
    qsizetype end = pos_;
    while (end < text_.size() && text_[end] != QLatin1Char(',') && text_[end] != QLatin1Char('\r') &&
           text_[end] != QLatin1Char('\n')) {
        ++end;
    }
    const QString rest = TrimBlanks(QStringView(text_).mid(pos_, end - pos_));
    if (!quoted) {
        field = rest;
    } else if (!rest.isEmpty()) {
        // The quoted field is still returned and only the rest is dropped: `"ab"cd,` gives "ab"
        // and reports "cd". This comes before the line end is passed, so the number is that of the
        // closing quote's line.
        problems_ << QStringLiteral("%1 行目の引用符の後の「%2」は項目ではありません")
                         .arg(line_)
                         .arg(rest.left(40));
    }
    pos_ = end;
    if (pos_ < text_.size()) {
        if (AtLineEnd()) {
            PassLineEnd();
        } else {
            ++pos_; // the comma
        }
    }
    return field;
}

} // namespace platform
