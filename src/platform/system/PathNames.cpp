/*
 * Checks whether paths survive the way from bytes to text and back, and finds the program's own
 * folder and the current one. Both folders are kept as bytes, because decoding them first would
 * lose what the check looks for.
 */
#include "platform/system/PathNames.h"

#include <QFile>
#include <QFileInfo>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace platform {

namespace {

constexpr int kRefusedExitCode = 1;

// The bytes of a link's target, or nothing when it cannot be read.
QByteArray LinkTarget(const char* link) {
    QByteArray target(PATH_MAX, Qt::Uninitialized);
    const ssize_t size = ::readlink(link, target.data(), static_cast<size_t>(target.size()));
    // readlink neither ends the target with a zero nor reports that it was cut, so a result that
    // fills the buffer counts as unreadable.
    return size > 0 && size < target.size() ? target.left(size) : QByteArray();
}

} // namespace

bool CanBeNamed(const QByteArray& path) {
    // Bytes that are no UTF-8 become replacement characters, which lead back to other bytes.
    return QFile::encodeName(QFile::decodeName(path)) == path;
}

bool CanBeNamed(const QString& path) {
    const auto holdsReplacement = [](const QString& text) {
        return text.contains(QChar::ReplacementCharacter);
    };
    if (!holdsReplacement(path)) {
        return true;
    }
    const QFileInfo file(path);
    if (file.exists()) {
        return true; // the replacement character is that file's own name
    }
    // Only the new file's own name must be free of replacement characters; the folder may hold
    // them, since it exists under that very text.
    return !holdsReplacement(file.fileName()) && QFileInfo(file.absolutePath()).isDir();
}

QString CannotBeNamedReason() {
    return QStringLiteral("ﾌｧｲﾙ名またはﾌｫﾙﾀﾞ名が UTF-8 ではないため扱えません");
}

QByteArray ProgramFolder() {
    const QByteArray program = LinkTarget("/proc/self/exe");
    // "/usr/bin/tool" has its last slash at 8 and gives "/usr/bin". For "/tool" the slash is at 0,
    // and the minimum of 1 keeps "/". An unreadable link gives an empty result.
    return program.left(std::max<qsizetype>(program.lastIndexOf('/'), 1));
}

QByteArray CurrentFolder() {
    // With a null buffer getcwd allocates the result, which must be freed here; on failure it
    // returns null and the folder comes back empty.
    char* const folder = ::getcwd(nullptr, 0);
    const QByteArray bytes(folder ? folder : "");
    std::free(folder);
    return bytes;
}

std::optional<int> RefuseFolderThatCannotBeNamed(const QString& program, const QString& what,
                                                 const QByteArray& folder) {
    if (CanBeNamed(folder)) {
        return std::nullopt;
    }
    const QByteArray text = (program + QStringLiteral("を起動できません。") + what + QStringLiteral(" (") +
                             QFile::decodeName(folder) + QStringLiteral(") は、") + CannotBeNamedReason() +
                             QStringLiteral("。\nﾌｫﾙﾀﾞ名を UTF-8 の名前に変えてから実行して下さい。\n"))
                                .toUtf8();
    std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stderr);
    std::fflush(stderr);
    return kRefusedExitCode;
}

} // namespace platform
