#include "platform/system/TextFile.h"

#include "platform/system/FileErrorText.h"
#include "platform/system/RegularFile.h"
#include "platform/system/ShiftJis.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <unistd.h>

namespace platform {

std::optional<QStringList> ReadShiftJisLines(const QString& path, QString* error) {
    QFile file;
    if (!OpenRegularFile(file, path, error)) {
        return std::nullopt;
    }
    const std::optional<QString> text = DecodeShiftJis(file.readAll());
    if (!text) {
        SetError(error, QStringLiteral("Shift-JISのﾃｷｽﾄﾌｧｲﾙではありません"));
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
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += QStringLiteral("\r\n");
    }
    return WriteFileAtomically(path, EncodeShiftJis(text), error);
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        SetError(error, FileErrorText(file));
        return false;
    }
    // commit() can report success although its own last flush failed (a full disk), which
    // would put an empty file in place of the old one. So every byte is pushed to the disk
    // and checked here, while the write can still be cancelled and the old file kept.
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    if (!written || ::fsync(file.handle()) != 0) {
        SetError(error, written ? SystemErrorText(errno) : FileErrorText(file));
        file.cancelWriting(); // the temporary file goes with `file`
        return false;
    }
    if (!file.commit()) {
        SetError(error, FileErrorText(file));
        return false;
    }
    return true;
}

} // namespace platform
