/*
 * Turns a comma-separated line into typed items and back. The parser moves one position through
 * the line: each round reads one item, which leaves the position at a comma or at the end of the
 * line. The first item it cannot read ends the parse with a message instead of a partial list, and
 * columns in messages count from 1.
 */
#include "platform/system/ItemLine.h"

namespace platform {

namespace {

bool ParseNumber(const QString& token, int64_t* value) {
    // The longest 64-bit number takes 20 characters, a minus sign and 19 digits.
    if (token.isEmpty() || token.size() > 20) {
        return false;
    }
    bool ok = false;
    const qlonglong number = token.toLongLong(&ok, 10);
    // toLongLong by itself accepts a leading plus and surrounding spaces, which are no part of the
    // plain form.
    if (!ok || token.contains(QLatin1Char('+')) || token.contains(QLatin1Char(' '))) {
        return false;
    }
    *value = number;
    return true;
}

} // namespace

Result<std::vector<LineItem>> ParseItemLine(const QString& line) {
    std::vector<LineItem> items;
    qsizetype pos = 0;
    const qsizetype length = line.size();
    while (true) {
        if (pos < length && line[pos] == QLatin1Char('"')) {
            qsizetype close = pos + 1;
            while (true) {
                close = line.indexOf(QLatin1Char('"'), close);
                if (close < 0) {
                    return Failure{QStringLiteral("%1 桁目からの文字列が閉じていません").arg(pos + 1)};
                }
                if (close + 1 == length || line[close + 1] == QLatin1Char(',')) {
                    break;
                }
                // This quote belongs to the text, so the search goes on behind it: "a"b",1 gives
                // the text a"b and then the number 1.
                ++close;
            }
            items.emplace_back(line.mid(pos + 1, close - pos - 1));
            pos = close + 1;
        } else {
            // An empty line or two commas in a row give an empty token here, which no branch below
            // accepts, so the parse fails.
            qsizetype end = line.indexOf(QLatin1Char(','), pos);
            if (end < 0) {
                end = length;
            }
            const QString token = line.mid(pos, end - pos);
            int64_t number = 0;
            if (token == QLatin1String("#TRUE#")) {
                items.emplace_back(true);
            } else if (token == QLatin1String("#FALSE#")) {
                items.emplace_back(false);
            } else if (ParseNumber(token, &number)) {
                items.emplace_back(number);
            } else {
                return Failure{
                    QStringLiteral("%1 桁目の項目「%2」を読めません").arg(pos + 1).arg(token.left(40))};
            }
            pos = end;
        }
        if (pos == length) {
            return items;
        }
        // pos is at a comma: another item follows, possibly an empty one at the end.
        ++pos;
        // Without this check, "1," would be reported as an unreadable empty item at column 3
        // rather than as a comma with nothing after it.
        if (pos == length) {
            return Failure{QStringLiteral("最後のｶﾝﾏの後に項目がありません")};
        }
    }
}

QString FormatItemLine(const std::vector<LineItem>& items) {
    QString line;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            line += QLatin1Char(',');
        }
        const LineItem& item = items[i];
        if (const auto* text = std::get_if<QString>(&item)) {
            line += QLatin1Char('"') + *text + QLatin1Char('"');
        } else if (const auto* number = std::get_if<int64_t>(&item)) {
            line += QString::number(*number);
        } else {
            line += std::get<bool>(item) ? QLatin1String("#TRUE#") : QLatin1String("#FALSE#");
        }
    }
    return line;
}

} // namespace platform
