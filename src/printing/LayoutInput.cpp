/*
 * Turns the typed texts of the layout boxes into 16-bit print values by running them through a
 * table of ranges, and names the first box that fails together with its error code. A separate
 * search goes through a stored layout's fields, the name included, for characters that Shift-JIS
 * lacks.
 */
#include "printing/LayoutInput.h"

#include "platform/system/Rounding.h"
#include "platform/system/ShiftJis.h"

#include <cmath>
#include <optional>

namespace printing {

namespace {

// A decimal number with optional blanks around it, a sign, a point and an exponent.
std::optional<double> ReadNumber(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace

QString InputErrorText(int code) {
    switch (code) {
    case kInputBadMillimetres:
        return QStringLiteral("値が不正です。正しい値(0～999)を設定して下さい。");
    case kInputNoName:
        return QStringLiteral("文字を入力して下さい。");
    case kInputBadCount:
        return QStringLiteral("値が不正です。正しい値(1～9)を設定して下さい。");
    default:
        return {};
    }
}

LayoutCheck CheckLayoutTexts(const LayoutTexts& texts) {
    struct Rule {
        int16_t PrintValues::*target;
        double low;
        double high;
        int errorCode;
    };
    // Texts and rules are paired by index alone, so these lines must keep the order of the boxes:
    // the vertical gap before the horizontal one, and rows before columns.
    static constexpr std::array<Rule, kLayoutBoxCount> kRules{{
        {&PrintValues::PrtTop, 0, 999, kInputBadMillimetres},
        {&PrintValues::PrtLeft, 0, 999, kInputBadMillimetres},
        {&PrintValues::PrtWidth, 0, 999, kInputBadMillimetres},
        {&PrintValues::PrtHeight, 0, 999, kInputBadMillimetres},
        {&PrintValues::PrtVGap, 0, 999, kInputBadMillimetres},
        {&PrintValues::PrtHGap, 0, 999, kInputBadMillimetres},
        {&PrintValues::PrtRows, 1, 9, kInputBadCount},
        {&PrintValues::PrtCols, 1, 9, kInputBadCount},
    }};
    LayoutCheck check;
    for (int box = 0; box < kLayoutBoxCount; ++box) {
        const Rule& rule = kRules[box];
        const std::optional<double> number = ReadNumber(texts[box]);
        if (!number || *number < rule.low || *number > rule.high) {
            check.badBox = box;
            check.errorCode = rule.errorCode;
            return check;
        }
        check.values.*rule.target = platform::RoundToInt16(*number);
    }
    return check;
}

UnstorableField FindUnstorableField(const PrintLayout& layout) {
    const std::array<QString, kLayoutFieldCount> fields = LayoutFields(layout);
    for (int field = 0; field < kLayoutFieldCount; ++field) {
        if (QString characters = platform::CharactersOutsideShiftJis(fields[field]); !characters.isEmpty()) {
            return {field, std::move(characters)};
        }
    }
    return {};
}

} // namespace printing
