#include "platform/system/Profile.h"

#include "platform/system/RegularFile.h"
#include "platform/system/ShiftJis.h"
#include "platform/system/TextFile.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringList>
#include <optional>
#include <vector>

namespace platform {

namespace {

struct ParsedLine {
    enum Kind { Other, Section, Entry } kind = Other;
    QString name;  // section or key name, trimmed
    QString value; // entry value, trimmed and unquoted
};

ParsedLine ParseLine(const QString& raw) {
    ParsedLine parsed;
    const QString line = raw.trimmed();
    if (line.startsWith(QLatin1Char('['))) {
        const qsizetype close = line.indexOf(QLatin1Char(']'));
        parsed.kind = ParsedLine::Section;
        parsed.name = line.mid(1, close < 0 ? -1 : close - 1).trimmed();
        return parsed;
    }
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals <= 0 || line.startsWith(QLatin1Char(';'))) {
        return parsed;
    }
    parsed.kind = ParsedLine::Entry;
    parsed.name = line.left(equals).trimmed();
    QString value = line.mid(equals + 1).trimmed();
    if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')) &&
        value.back() == value.front()) {
        value = value.mid(1, value.size() - 2);
    }
    parsed.value = value;
    return parsed;
}

// A settings file is read leniently: bytes that are not Shift-JIS become replacement
// characters rather than making the whole file unreadable.
std::optional<QStringList> ReadLines(const QString& path) {
    QFile file;
    if (!OpenRegularFile(file, path)) {
        return std::nullopt;
    }
    QStringDecoder decoder("Shift_JIS");
    QString text = decoder.decode(file.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Index of the section header, or -1.
qsizetype FindSection(const QStringList& lines, const QString& section) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const ParsedLine parsed = ParseLine(lines[i]);
        if (parsed.kind == ParsedLine::Section && SameName(parsed.name, section)) {
            return i;
        }
    }
    return -1;
}

// The entries of a section in file order; nothing when the file or the section is missing.
std::vector<ParsedLine> SectionEntries(const QString& path, const QString& section) {
    std::vector<ParsedLine> entries;
    const std::optional<QStringList> lines = ReadLines(path);
    if (!lines) {
        return entries;
    }
    const qsizetype start = FindSection(*lines, section);
    if (start < 0) {
        return entries;
    }
    for (qsizetype i = start + 1; i < lines->size(); ++i) {
        ParsedLine parsed = ParseLine((*lines)[i]);
        if (parsed.kind == ParsedLine::Section) {
            break;
        }
        if (parsed.kind == ParsedLine::Entry) {
            entries.push_back(std::move(parsed));
        }
    }
    return entries;
}

QString CutAtNul(QString text) {
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0) {
        text.truncate(nul);
    }
    return text;
}

} // namespace

QString ProfileReadString(const QString& path, const QString& section, const QString& key,
                          const QString& fallback, int bufferSize) {
    const int limit = bufferSize > 0 ? bufferSize - 1 : 0;
    QString result = fallback;
    for (const ParsedLine& entry : SectionEntries(path, section)) {
        if (SameName(entry.name, key)) {
            result = entry.value;
            break;
        }
    }
    return CutAtNul(result.left(limit));
}

QString ProfileReadKeyNames(const QString& path, const QString& section, const QString& fallback,
                            int bufferSize) {
    QString list;
    for (const ParsedLine& entry : SectionEntries(path, section)) {
        list += entry.name + QChar(u'\0');
    }
    if (list.isEmpty()) {
        return fallback.left(bufferSize > 0 ? bufferSize - 1 : 0);
    }
    list += QChar(u'\0');
    if (list.size() > bufferSize && bufferSize >= 2) {
        list.truncate(bufferSize - 2);
        list += QChar(u'\0');
        list += QChar(u'\0');
    }
    return list;
}

bool ProfileWriteString(const QString& path, const QString& section, const QString& key, const QString& value,
                        QString* error) {
    QStringList lines = ReadLines(path).value_or(QStringList{});
    const QString entry = key + QLatin1Char('=') + value;
    const qsizetype start = FindSection(lines, section);
    if (start < 0) {
        lines << QLatin1Char('[') + section + QLatin1Char(']') << entry;
    } else {
        qsizetype insertAt = start + 1;
        bool replaced = false;
        for (qsizetype i = start + 1; i < lines.size(); ++i) {
            const ParsedLine parsed = ParseLine(lines[i]);
            if (parsed.kind == ParsedLine::Section) {
                break;
            }
            if (parsed.kind == ParsedLine::Entry && SameName(parsed.name, key)) {
                lines[i] = parsed.name + QLatin1Char('=') + value;
                replaced = true;
                break;
            }
            if (!lines[i].trimmed().isEmpty()) {
                insertAt = i + 1;
            }
        }
        if (!replaced) {
            lines.insert(insertAt, entry);
        }
    }
    return WriteShiftJisLines(path, lines, error);
}

} // namespace platform
