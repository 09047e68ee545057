#include "platform/system/TextFile.h"

#include "platform/system/AtomicFile.h"
#include "platform/system/FileErrorText.h"
#include "platform/system/RegularFile.h"
#include "platform/system/ShiftJis.h"

#include <QFile>

namespace platform {

std::optional<QString> ReadShiftJisText(const QString& path, QString* error) {
    QFile file;
    if (!OpenRegularFile(file, path, error)) {
        return std::nullopt;
    }
    std::optional<QString> text = DecodeShiftJis(file.readAll());
    if (!text) {
        SetError(error, QStringLiteral("Shift-JISのﾃｷｽﾄﾌｧｲﾙではありません"));
    }
    return text;
}

std::optional<QStringList> ReadShiftJisLines(const QString& path, QString* error) {
    const std::optional<QString> text = ReadShiftJisText(path, error);
    if (!text) {
        return std::nullopt;
    }
    QString normalised = *text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalised.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = normalised.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast(); // the line end of the last line opens no further line
    }
    return lines;
}

bool WriteShiftJisLines(const QString& path, const QStringList& lines, QString* error) {
    return WriteFileAtomically(path, EncodeShiftJisLines(lines), error);
}

QByteArray EncodeShiftJisLines(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += QStringLiteral("\r\n");
    }
    return EncodeShiftJis(text);
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
    AtomicFile file(path);
    return file.Open(error) && file.Write(bytes, error) && file.Commit(error);
}

} // namespace platform
