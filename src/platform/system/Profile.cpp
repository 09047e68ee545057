#include "platform/system/Profile.h"

#include "platform/system/AtomicFile.h"
#include "platform/system/FileErrorText.h"
#include "platform/system/RegularFile.h"
#include "platform/system/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringList>
#include <algorithm>
#include <limits>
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

// How much of a settings file is read: a thousand times what the programs write.
constexpr qsizetype kMaxProfileBytes = 1024 * 1024;

// How much of one line the reader looks at: far more than a key name (255 characters at most)
// and a value cut to a caller's buffer can use, so a line of megabytes costs no more.
constexpr qsizetype kMaxReadLineBytes = 4096;

bool IsShiftJisLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// The length of the line's first `limit` bytes, never ending inside a double-byte character.
qsizetype ClippedLength(const char* line, qsizetype length, qsizetype limit) {
    if (length <= limit) {
        return length;
    }
    qsizetype at = 0;
    while (at < limit) {
        const qsizetype step = IsShiftJisLeadByte(static_cast<unsigned char>(line[at])) ? 2 : 1;
        if (at + step > limit) {
            break;
        }
        at += step;
    }
    return at;
}

// The part of a settings file that is read and rewritten: its first kMaxProfileBytes at most,
// ended after its last line break when more follows, so a line is never split. The rest of a
// file that large (a settings file of the programs holds less than a kilobyte) is no setting
// of theirs; it is never read, and a write carries it along unchanged.
struct ProfileHead {
    QByteArray bytes;
    bool whole = true; // the head is the whole file
};

Result<ProfileHead> ReadHead(const QString& path) {
    QFile file;
    if (const FileResult opened = OpenRegularFile(file, path); !opened.ok()) {
        return Failure{opened.error};
    }
    ProfileHead head;
    head.bytes = file.read(kMaxProfileBytes + 1);
    if (head.bytes.size() > kMaxProfileBytes) {
        head.whole = false;
        head.bytes.truncate(kMaxProfileBytes);
        // After a line feed, so that a CR LF is never split (none: after a CR; neither: nothing).
        const qsizetype lineFeed = head.bytes.lastIndexOf('\n');
        head.bytes.truncate((lineFeed >= 0 ? lineFeed : head.bytes.lastIndexOf('\r')) + 1);
    }
    return head;
}

// The head's lines (CR LF, LF or CR endings) in one pass, each cut to `maxLineBytes`.
// A settings file is read leniently: bytes that are not Shift-JIS become replacement
// characters rather than making the whole file unreadable.
QStringList SplitLines(const QByteArray& bytes, qsizetype maxLineBytes) {
    QByteArray kept;
    kept.reserve(bytes.size() + 1);
    const char* const data = bytes.constData();
    const qsizetype size = bytes.size();
    for (qsizetype start = 0; start < size;) {
        const char* const end =
            std::find_if(data + start, data + size, [](char c) { return c == '\r' || c == '\n'; });
        const qsizetype length = end - (data + start);
        kept.append(data + start, ClippedLength(data + start, length, maxLineBytes));
        kept.append('\n');
        start += length + 1;
        if (end != data + size && *end == '\r' && start < size && data[start] == '\n') {
            ++start;
        }
    }
    QStringDecoder decoder("Shift_JIS");
    QStringList lines = QString(decoder.decode(kept)).split(QLatin1Char('\n'));
    lines.removeLast(); // every kept line ends in a line feed
    return lines;
}

// Appends what follows the head in `path` to `out`, a piece at a time.
FileResult CopyTail(const QString& path, qint64 from, AtomicFile& out) {
    QFile file;
    if (FileResult opened = OpenRegularFile(file, path); !opened.ok()) {
        return opened;
    }
    if (!file.seek(from)) {
        return {FileErrorText(file)};
    }
    while (!file.atEnd()) {
        const QByteArray piece = file.read(kMaxProfileBytes);
        if (piece.isEmpty() && file.error() != QFileDevice::NoError) {
            return {FileErrorText(file)};
        }
        if (FileResult written = out.Write(piece); !written.ok()) {
            return written;
        }
    }
    return {};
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

// Replaces an existing key's value in place, appends a missing key at the end of its section
// and a missing section at the end, or at the start where the end would lie beyond the part of
// the file that is read.
void SetValue(QStringList& lines, const ProfileValue& change, bool sectionsAtEnd) {
    const QString entry = change.key + QLatin1Char('=') + change.value;
    const qsizetype start = FindSection(lines, change.section);
    if (start < 0) {
        const QString header = QLatin1Char('[') + change.section + QLatin1Char(']');
        if (sectionsAtEnd) {
            lines << header << entry;
        } else {
            lines.prepend(entry);
            lines.prepend(header);
        }
        return;
    }
    qsizetype insertAt = start + 1;
    for (qsizetype i = start + 1; i < lines.size(); ++i) {
        const ParsedLine parsed = ParseLine(lines[i]);
        if (parsed.kind == ParsedLine::Section) {
            break;
        }
        if (parsed.kind == ParsedLine::Entry && SameName(parsed.name, change.key)) {
            lines[i] = parsed.name + QLatin1Char('=') + change.value;
            return;
        }
        if (!lines[i].trimmed().isEmpty()) {
            insertAt = i + 1;
        }
    }
    lines.insert(insertAt, entry);
}

QString CutAtNul(QString text) {
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0) {
        text.truncate(nul);
    }
    return text;
}

} // namespace

ProfileFile::ProfileFile(const QString& path) {
    const Result<ProfileHead> head = ReadHead(path);
    if (!head.ok()) {
        return;
    }
    std::vector<Entry>* entries = nullptr; // lines before the first section belong to none
    for (const QString& line : SplitLines(head.Value().bytes, kMaxReadLineBytes)) {
        ParsedLine parsed = ParseLine(line);
        if (parsed.kind == ParsedLine::Section) {
            sections_.push_back({std::move(parsed.name), {}});
            entries = &sections_.back().second;
        } else if (parsed.kind == ParsedLine::Entry && entries) {
            entries->push_back({std::move(parsed.name), std::move(parsed.value)});
        }
    }
}

const std::vector<ProfileFile::Entry>* ProfileFile::Entries(const QString& section) const {
    for (const auto& [name, entries] : sections_) {
        if (SameName(name, section)) {
            return &entries; // a section listed twice is read where it first appears
        }
    }
    return nullptr;
}

QString ProfileFile::ReadString(const QString& section, const QString& key, const QString& fallback,
                                int bufferSize) const {
    const int limit = bufferSize > 0 ? bufferSize - 1 : 0;
    QString result = fallback;
    if (const std::vector<Entry>* entries = Entries(section)) {
        const auto found = std::find_if(entries->begin(), entries->end(),
                                        [&key](const Entry& entry) { return SameName(entry.name, key); });
        if (found != entries->end()) {
            result = found->value;
        }
    }
    return CutAtNul(result.left(limit));
}

QString ProfileFile::ReadKeyNames(const QString& section, const QString& fallback, int bufferSize) const {
    QString list;
    if (const std::vector<Entry>* entries = Entries(section)) {
        for (const Entry& entry : *entries) {
            if (list.size() > bufferSize) {
                break; // the rest would be cut off below
            }
            list += entry.name + QChar(u'\0');
        }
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

QString ProfileReadString(const QString& path, const QString& section, const QString& key,
                          const QString& fallback, int bufferSize) {
    return ProfileFile(path).ReadString(section, key, fallback, bufferSize);
}

QString ProfileReadKeyNames(const QString& path, const QString& section, const QString& fallback,
                            int bufferSize) {
    return ProfileFile(path).ReadKeyNames(section, fallback, bufferSize);
}

FileResult ProfileWriteStrings(const QString& path, const std::vector<ProfileValue>& values) {
    const Result<ProfileHead> read = ReadHead(path);
    if (!read.ok() && QFileInfo::exists(path)) {
        return {read.Error()}; // a file that cannot be read is not replaced by a few keys
    }
    const ProfileHead head = read.ValueOr({});
    // Written back whole: no line of the head may be cut.
    QStringList lines = SplitLines(head.bytes, std::numeric_limits<qsizetype>::max());
    for (const ProfileValue& change : values) {
        SetValue(lines, change, head.whole);
    }
    const Result<QByteArray> bytes = EncodeShiftJisLines(lines);
    if (!bytes.ok()) {
        return {bytes.Error(), true};
    }
    AtomicFile file(path);
    if (FileResult opened = file.Open(); !opened.ok()) {
        return opened;
    }
    if (FileResult written = file.Write(bytes.Value()); !written.ok()) {
        return written;
    }
    if (!head.whole) {
        if (FileResult copied = CopyTail(path, head.bytes.size(), file); !copied.ok()) {
            return copied;
        }
    }
    return file.Commit();
}

} // namespace platform
