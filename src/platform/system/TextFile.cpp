#include "platform/system/TextFile.h"

#include "platform/system/AtomicFile.h"
#include "platform/system/FileErrorText.h"
#include "platform/system/RegularFile.h"
#include "platform/system/ShiftJis.h"

#include <QFile>

namespace platform {

std::optional<QString> ReadShiftJisText(const QString& path, QString* error) {
    QFile file;
    if (const FileResult opened = OpenRegularFile(file, path); !opened.ok()) {
        SetError(error, opened.error);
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

FileResult WriteShiftJisLines(const QString& path, const QStringList& lines) {
    return WriteFileAtomically(path, EncodeShiftJisLines(lines));
}

QByteArray EncodeShiftJisLines(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += QStringLiteral("\r\n");
    }
    return EncodeShiftJis(text);
}

FileResult WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    AtomicFile file(path);
    if (FileResult opened = file.Open(); !opened.ok()) {
        return opened;
    }
    if (FileResult written = file.Write(bytes); !written.ok()) {
        return written;
    }
    return file.Commit();
}

} // namespace platform
