/*
 * Turns a stamp record into one line of text and back. Writing and reading walk the same 19 items
 * in the same order, so an item added, removed or moved on one side has to change on the other
 * side and in the item count too. Reading checks the count first, then takes the items one by one
 * through a reader that carries on past an item of the wrong kind and keeps the first complaint
 * for the parser to look at when it is done.
 */
#include "frame/document/StampLine.h"

#include "platform/system/ItemLine.h"

#include <algorithm>
#include <limits>

namespace frame {

namespace {

constexpr int kItemsPerLine = 19;
// The largest point size a font dialog offers.
constexpr int kMaxFontSize = 1638;
// The stamp arrows stop a stamp at most this far beyond the left or top edge.
constexpr int kMinTextPlace = -5;

QString StorableText(QString text) {
    text.replace(QLatin1Char('"'), QChar(0xFF02));
    // The pair goes first, so a CR LF becomes one space; with the single characters first it would
    // become two.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// Anything but 0 is written as true, and true is read back as -1, so a 1 returns as -1.
platform::LineItem Flag(int16_t value) {
    return platform::LineItem(value != 0);
}

// Reads the items in line order, remembering the first that has the wrong kind.
class ItemReader {
public:
    // The reader keeps a reference, so the vector has to outlive it.
    explicit ItemReader(const std::vector<platform::LineItem>& items) : items_(items) {}

    QString Text() { return Take<QString>("文字列"); }
    int16_t Number16(int64_t low = std::numeric_limits<int16_t>::min(),
                     int64_t high = std::numeric_limits<int16_t>::max()) {
        // The value is clamped in 64 bits before the cast, so 40000 becomes 32767 instead of
        // wrapping round to a negative number.
        return static_cast<int16_t>(std::clamp(Take<int64_t>("数値"), low, high));
    }
    int32_t Number32() {
        return static_cast<int32_t>(std::clamp<int64_t>(
            Take<int64_t>("数値"), std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    }
    int16_t Truth() { return Take<bool>("#TRUE# か #FALSE#") ? -1 : 0; }
    const QString& error() const { return error_; }

private:
    // The index is not checked, so the caller must have verified the item count. An item of the
    // wrong kind yields an empty value. index_ has moved on by the time the message is built, so a
    // wrong first item is reported as number 1.
    template <typename T> T Take(const char* expected) {
        const platform::LineItem& item = items_[index_++];
        if (const auto* value = std::get_if<T>(&item)) {
            return *value;
        }
        if (error_.isEmpty()) {
            error_ = QStringLiteral("%1 番目の項目が%2ではありません")
                         .arg(index_)
                         .arg(QString::fromUtf8(expected));
        }
        return T{};
    }

    const std::vector<platform::LineItem>& items_;
    size_t index_ = 0;
    QString error_;
};

} // namespace

QString FormatStampLine(const StampRecord& s) {
    using Item = platform::LineItem;
    return platform::FormatItemLine({
        Item(StorableText(s.Text)),
        Item(int64_t{s.EffectStyle}),
        Item(StorableText(s.FontName)),
        Item(int64_t{s.FontSize}),
        Flag(s.FontBold),
        Flag(s.FontItalic),
        Flag(s.FontUnderline),
        Flag(s.FontStrikethrough),
        Item(int64_t{s.Color1}),
        Item(int64_t{s.Color2}),
        Item(int64_t{s.Color3}),
        Item(int64_t{s.DepthX}),
        Item(int64_t{s.DepthY}),
        Item(int64_t{s.EffectValue}),
        Item(int64_t{s.TextWidth}),
        Item(int64_t{s.TextHeight}),
        Item(int64_t{s.TextLeft}),
        Item(int64_t{s.TextTop}),
        Flag(s.Shown),
    });
}

platform::Result<StampRecord> ParseStampLine(const QString& line) {
    const platform::Result<std::vector<platform::LineItem>> parsed = platform::ParseItemLine(line);
    if (!parsed.ok()) {
        return parsed.AsFailure();
    }
    if (parsed.Value().size() != kItemsPerLine) {
        return platform::Failure{QStringLiteral("項目が %1 個あります (%2 個のはずです)")
                                     .arg(parsed.Value().size())
                                     .arg(kItemsPerLine)};
    }
    ItemReader read(parsed.Value());
    StampRecord s;
    s.Text = read.Text();
    s.EffectStyle = read.Number16();
    s.FontName = read.Text();
    // 2000 becomes 1638, and a negative size becomes 0, which TakeStampFontDefaults turns into 12.
    s.FontSize = read.Number16(0, kMaxFontSize);
    s.FontBold = read.Truth();
    s.FontItalic = read.Truth();
    s.FontUnderline = read.Truth();
    s.FontStrikethrough = read.Truth();
    s.Color1 = read.Number32();
    s.Color2 = read.Number32();
    s.Color3 = read.Number32();
    s.DepthX = read.Number16();
    s.DepthY = read.Number16();
    s.EffectValue = read.Number16();
    s.TextWidth = read.Number16(0);
    s.TextHeight = read.Number16(0);
    // -9 is brought up to -5; there is no such limit to the right or below, as the canvas size is
    // not known here.
    s.TextLeft = read.Number16(kMinTextPlace);
    s.TextTop = read.Number16(kMinTextPlace);
    s.Shown = read.Truth();
    if (!read.error().isEmpty()) {
        return platform::Failure{read.error()};
    }
    return s;
}

} // namespace frame
