/*
 * Converts between Shift-JIS files and Unicode text or lines. Reading decodes the whole file, then
 * splits it; writing joins and encodes all lines before the file is touched. A list of lines comes
 * back with the same count, provided no line itself holds a CR or LF.
 */
#include "platform/system/TextFile.h"

#include "platform/system/FileErrorText.h"
#include "platform/system/FilesTogether.h"
#include "platform/system/RegularFile.h"
#include "platform/system/ShiftJis.h"

#include <QFile>

namespace platform {

Result<QString> ReadShiftJisText(const QString& path) {
    QFile file;
    if (const FileResult opened = OpenRegularFile(file, path); !opened.ok()) {
        return Failure{opened.error};
    }
    std::optional<QString> text = DecodeShiftJis(file.readAll());
    if (!text) {
        return Failure{QStringLiteral("Shift-JISのﾃｷｽﾄﾌｧｲﾙではありません")};
    }
    return std::move(*text);
}

Result<QStringList> ReadShiftJisLines(const QString& path) {
    Result<QString> text = ReadShiftJisText(path);
    if (!text.ok()) {
        return text.AsFailure();
    }
    QString normalised = std::move(text).Value();
    // CR LF goes first: replacing single CRs before it would turn each CR LF into two line ends
    // and add an empty line.
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalised.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = normalised.split(QLatin1Char('\n'));
    // "a\r\nb\r\n" splits into "a", "b" and "", and the last is dropped. An empty file splits into
    // one empty string and so gives no lines.
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast(); // the line end of the last line opens no further line
    }
    return lines;
}

FileResult WriteShiftJisLines(const QString& path, const QStringList& lines) {
    const Result<QByteArray> bytes = EncodeShiftJisLines(lines);
    if (!bytes.ok()) {
        return {bytes.Error(), true};
    }
    return WriteFileAtomically(path, bytes.Value());
}

Result<QByteArray> EncodeShiftJisLines(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += QStringLiteral("\r\n");
    }
    std::optional<QByteArray> bytes = EncodeShiftJis(text);
    if (!bytes) {
        return Failure{
            QStringLiteral("Shift-JISで表せない文字 %1 があります").arg(CharactersOutsideShiftJis(text))};
    }
    return std::move(*bytes);
}

FileResult WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    return WriteFilesTogether({{path, bytes}}).result;
}

} // namespace platform
