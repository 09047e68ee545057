/*
 * Turns a criteria text into a list of conditions, and such a list into an SQL expression with
 * placeholders. One Scanner moves through the text from left to right; its read methods return an
 * empty view when the wanted kind of token is not next, and the parser refuses the text on that.
 * The numbers stay in the conditions, so whoever runs the SQL has to bind them in list order.
 */
#include "platform/data/Criteria.h"

#include "platform/data/DataError.h"

#include <limits>

namespace platform {

namespace {

// Splits the text into words, numbers and operators; whitespace separates, nothing else does.
class Scanner {
public:
    explicit Scanner(const QString& text) : text_(text) {}

    bool AtEnd() {
        SkipSpaces();
        return pos_ >= text_.size();
    }

    // Digits count only after the first character: "ab1" is one word, while "1ab" gives an empty
    // view and leaves the position at the "1". Tokens need no space between them, so "A>=10and
    // B=2" still splits into its parts.
    QStringView Word() {
        SkipSpaces();
        const qsizetype start = pos_;
        while (pos_ < text_.size() && (IsAsciiLetter(text_[pos_]) || text_[pos_] == u'_' ||
                                       (pos_ > start && IsAsciiDigit(text_[pos_])))) {
            ++pos_;
        }
        return QStringView(text_).mid(start, pos_ - start);
    }

    // Takes the whole run of operator characters, so "==" or "=>" arrives as one unknown operator
    // and is refused, rather than being read as a valid one with a remainder.
    QStringView Operator() {
        SkipSpaces();
        const qsizetype start = pos_;
        while (pos_ < text_.size() && (text_[pos_] == u'=' || text_[pos_] == u'<' || text_[pos_] == u'>')) {
            ++pos_;
        }
        return QStringView(text_).mid(start, pos_ - start);
    }

    // A lone "-" comes back as it is and fails later in toLongLong; "+5" gives an empty view,
    // since a plus sign is not taken.
    QStringView Number() {
        SkipSpaces();
        const qsizetype start = pos_;
        if (pos_ < text_.size() && text_[pos_] == u'-') {
            ++pos_;
        }
        while (pos_ < text_.size() && IsAsciiDigit(text_[pos_])) {
            ++pos_;
        }
        return QStringView(text_).mid(start, pos_ - start);
    }

private:
    static bool IsAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
    static bool IsAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }
    void SkipSpaces() {
        while (pos_ < text_.size() && (text_[pos_] == u' ' || text_[pos_] == u'\t')) {
            ++pos_;
        }
    }

    // A reference, and the returned views point into the same string, so the text must outlive
    // both the scanner and its tokens.
    const QString& text_;
    qsizetype pos_ = 0;
};

// Because this never returns, the code after a failed check can rely on the check, as
// ParseCondition does when it dereferences `field`.
[[noreturn]] void Refuse(const QString& text, const QString& why) {
    throw DataError(DataError::Kind::Criteria, QStringLiteral("条件 \"%1\" は使えません: %2").arg(text, why));
}

Condition ParseCondition(Scanner& scanner, const QString& text, const TableSchema& schema) {
    const QStringView name = scanner.Word();
    const auto field = schema.FieldIndex(name);
    if (!field || schema.fields[*field].kind != FieldKind::Number) {
        Refuse(text, QStringLiteral("\"%1\" は数値のﾌｨｰﾙﾄﾞではありません").arg(name));
    }
    const QStringView op = scanner.Operator();
    Condition condition{*field, Condition::Op::Equal, 0};
    if (op == u"=") {
        condition.op = Condition::Op::Equal;
    } else if (op == u">=") {
        condition.op = Condition::Op::AtLeast;
    } else if (op == u"<=") {
        condition.op = Condition::Op::AtMost;
    } else {
        Refuse(text, QStringLiteral("演算子 \"%1\" は使えません").arg(op));
    }
    const QStringView number = scanner.Number();
    bool ok = false;
    condition.value = number.toLongLong(&ok);
    // Two limits apply: a number too long for long long clears `ok`, while 2147483648 converts
    // well but is above the int maximum and is refused here.
    if (!ok || condition.value > std::numeric_limits<int>::max() ||
        condition.value < std::numeric_limits<int>::min()) {
        Refuse(text, QStringLiteral("\"%1\" は整数ではありません").arg(number));
    }
    return condition;
}

} // namespace

// The first condition is parsed unconditionally, so an empty text is refused rather than taken as
// "no condition". A trailing "and" is refused too, since a condition must follow it.
std::vector<Condition> ParseCriteria(const QString& text, const TableSchema& schema) {
    Scanner scanner(text);
    std::vector<Condition> conditions{ParseCondition(scanner, text, schema)};
    while (!scanner.AtEnd()) {
        const QStringView joiner = scanner.Word();
        if (joiner.compare(u"and", Qt::CaseInsensitive) != 0) {
            Refuse(text, QStringLiteral("\"and\" がありません"));
        }
        conditions.push_back(ParseCondition(scanner, text, schema));
    }
    return conditions;
}

// Conditions on A (at least) and B (equal) give "A >= ? AND B = ?"; an empty list gives an empty
// string. The schema must be the one the conditions were parsed with, as they hold only field
// indexes.
QByteArray ConditionsSql(const std::vector<Condition>& conditions, const TableSchema& schema) {
    QByteArray sql;
    for (const Condition& condition : conditions) {
        if (!sql.isEmpty()) {
            sql += " AND ";
        }
        sql += schema.fields[condition.field].name;
        sql += condition.op == Condition::Op::Equal     ? " = ?"
               : condition.op == Condition::Op::AtLeast ? " >= ?"
                                                        : " <= ?";
    }
    return sql;
}

} // namespace platform
