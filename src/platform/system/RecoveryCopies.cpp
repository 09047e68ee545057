#include "platform/system/RecoveryCopies.h"

#include "platform/system/FileErrorText.h"
#include "platform/system/TextFile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <unistd.h>

namespace platform {

namespace {

// The mark of a folder that is still to be named; hidden, so the user sees only the copies.
constexpr char kUnnamedMark[] = ".unnamed";

QString StateFolder() {
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // Relative values are invalid by the base directory rules and are ignored.
    if (!state.isEmpty() && QDir::isAbsolutePath(state)) {
        return state;
    }
    return QDir::homePath() + QStringLiteral("/.local/state");
}

// "name.ext" as "name (n).ext"; the extension is what follows the last dot.
QString Numbered(const QString& fileName, int n) {
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const qsizetype split = dot > 0 ? dot : fileName.size();
    return fileName.left(split) + QStringLiteral(" (%1)").arg(n) + fileName.mid(split);
}

} // namespace

QString RecoveryRoot(const QString& program) {
    return StateFolder() + QLatin1Char('/') + program + QStringLiteral("/recovery");
}

RecoveryCopies::RecoveryCopies(QString root) : root_(std::move(root)) {}

Result<QString> RecoveryCopies::PathFor(const QString& fileName) {
    if (folder_.isEmpty()) {
        // Date and process id: two programs ending in the same second keep their own folders.
        const QString name = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")) +
                             QStringLiteral("-%1").arg(::getpid());
        const QString folder = root_ + QLatin1Char('/') + name;
        // The user's work, so only the user may read it.
        if (!QDir().mkpath(folder) ||
            !QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ExeOwner)) {
            return Failure{folder + QStringLiteral("\r\n(ﾌｫﾙﾀﾞを作成できません)")};
        }
        folder_ = folder;
    }
    const QDir dir(folder_);
    QString candidate = QFileInfo(fileName).fileName();
    for (int n = 2; QFileInfo::exists(dir.filePath(candidate)); ++n) {
        candidate = Numbered(QFileInfo(fileName).fileName(), n);
    }
    return dir.filePath(candidate);
}

FileResult RecoveryCopies::Seal() {
    if (folder_.isEmpty()) {
        return {};
    }
    return WriteFileAtomically(QDir(folder_).filePath(QLatin1String(kUnnamedMark)), {});
}

QStringList TakeUnnamedRecoveries(const QString& root) {
    const QDir dir(root);
    QStringList named;
    for (const QString& entry : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString folder = dir.filePath(entry);
        if (QFile::remove(QDir(folder).filePath(QLatin1String(kUnnamedMark)))) {
            named << folder;
        }
    }
    return named;
}

} // namespace platform
