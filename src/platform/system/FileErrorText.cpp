/*
 * Turns file failures into short texts for the user by way of FileProblem, so that errno values
 * and Qt's file errors share one set of wordings. For a failed Qt open, the file system is asked
 * again for the cause. FileWriteProblem asks before a write, without opening or creating anything.
 * Such answers hold only for the moment of asking, so the write itself must still be checked.
 */
#include "platform/system/FileErrorText.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// A size limit (EFBIG) and a spent quota (EDQUOT) read as a full disk, like ENOSPC. A number not
// listed becomes Other, so there is a text for whatever comes in.
FileProblem SystemProblem(int errorNumber) {
    switch (errorNumber) {
    case ENOENT:
        return FileProblem::NotFound;
    case ENOTDIR:
        return FileProblem::FolderNotFound;
    case EISDIR:
        return FileProblem::IsFolder;
    case EACCES:
    case EPERM:
        return FileProblem::AccessDenied;
    case EROFS:
        return FileProblem::ReadOnly;
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        return FileProblem::DiskFull;
    case EBUSY:
    case ETXTBSY:
    case EAGAIN:
        return FileProblem::InUse;
    case EIO:
        return FileProblem::DeviceError;
    case ENOMEM:
        return FileProblem::OutOfMemory;
    case ENAMETOOLONG:
        return FileProblem::NameTooLong;
    case ELOOP:
        return FileProblem::TooManyLinks;
    case EXDEV:
        return FileProblem::OtherDisk;
    default:
        return FileProblem::Other;
    }
}

// Qt reports every failed open as OpenError; the file system tells which it was.
FileProblem OpenProblem(const QFileDevice& file) {
    const QByteArray path = QFile::encodeName(file.fileName());
    struct stat info = {};
    // stat follows links, so a link whose target is gone counts as not found.
    if (::stat(path.constData(), &info) != 0) {
        return SystemProblem(errno);
    }
    // Asked before the access test, which a folder can pass; it would then end as Other and lose
    // its own text.
    if (S_ISDIR(info.st_mode)) {
        return FileProblem::IsFolder;
    }
    const int wanted = (file.openMode() & QIODevice::WriteOnly) ? W_OK : R_OK;
    if (::access(path.constData(), wanted) != 0) {
        return SystemProblem(errno);
    }
    return FileProblem::Other;
}

} // namespace

QString FileProblemText(FileProblem problem) {
    switch (problem) {
    case FileProblem::NotFound:
        return QStringLiteral("ﾌｧｲﾙが見つかりません");
    case FileProblem::FolderNotFound:
        return QStringLiteral("ﾌｫﾙﾀﾞが見つかりません");
    case FileProblem::IsFolder:
        return QStringLiteral("ﾌｫﾙﾀﾞです");
    case FileProblem::AccessDenied:
        return QStringLiteral("ｱｸｾｽが拒否されました");
    case FileProblem::ReadOnly:
        return QStringLiteral("読み取り専用のため書き込めません");
    case FileProblem::FolderReadOnly:
        return QStringLiteral("ﾌｫﾙﾀﾞに書き込めません");
    case FileProblem::DiskFull:
        return QStringLiteral("ﾃﾞｨｽｸの空きが足りません");
    case FileProblem::InUse:
        return QStringLiteral("ほかのﾌﾟﾛｸﾞﾗﾑが使用中です");
    case FileProblem::Damaged:
        return QStringLiteral("ﾌｧｲﾙが壊れています");
    case FileProblem::ReadError:
        return QStringLiteral("読み込み中にｴﾗｰが発生しました");
    case FileProblem::WriteError:
        return QStringLiteral("書き込み中にｴﾗｰが発生しました");
    case FileProblem::DeviceError:
        return QStringLiteral("読み込み中または書き込み中にｴﾗｰが発生しました");
    case FileProblem::CannotReplace:
        return QStringLiteral("ﾌｧｲﾙを置き換えられません");
    case FileProblem::OutOfMemory:
        return QStringLiteral("ﾒﾓﾘが足りません");
    case FileProblem::NameTooLong:
        return QStringLiteral("ﾌｧｲﾙ名が長すぎます");
    case FileProblem::TooManyLinks:
        return QStringLiteral("ﾘﾝｸが多すぎるか、循環しています");
    case FileProblem::OtherDisk:
        return QStringLiteral("別のﾃﾞｨｽｸにあるため置き換えられません");
    // There is no default label, so a compiler that checks enum switches can point out a problem
    // added without a text. Other, and a value outside the enum, reach the general text below.
    case FileProblem::Other:
        break;
    }
    return QStringLiteral("ﾌｧｲﾙを読み書きできません");
}

// Reads the error that the file still holds, so it must be called before unsetError or another
// open clears it. Call it only after a failure: a file without an error gets the general text as
// well.
QString FileErrorText(const QFileDevice& file) {
    switch (file.error()) {
    case QFileDevice::OpenError:
        return FileProblemText(OpenProblem(file));
    case QFileDevice::PermissionsError:
        return FileProblemText(FileProblem::AccessDenied);
    case QFileDevice::ReadError:
        return FileProblemText(FileProblem::ReadError);
    case QFileDevice::WriteError:
        return FileProblemText(FileProblem::WriteError);
    case QFileDevice::ResourceError:
        return FileProblemText(FileProblem::DiskFull);
    case QFileDevice::RenameError:
    case QFileDevice::CopyError:
        return FileProblemText(FileProblem::CannotReplace);
    default:
        return FileProblemText(FileProblem::Other);
    }
}

// The number is a parameter, so a caller can save errno, clean up with calls that may change it,
// and ask for the text afterwards, as SyncFolder does around its close.
QString SystemErrorText(int errorNumber) {
    return FileProblemText(SystemProblem(errorNumber));
}

// For calls that create a file: the file itself being absent is no error there, so ENOENT means
// that a folder on the way is missing. Creating "x/y.txt" without "x" therefore names the folder,
// where SystemErrorText would name the file.
QString CreateErrorText(int errorNumber) {
    return errorNumber == ENOENT ? FileProblemText(FileProblem::FolderNotFound)
                                 : SystemErrorText(errorNumber);
}

// An empty text means that nothing was found against the write. An existing file is judged by its
// own permission and its folder is not tested; for a new one the folder decides.
QString FileWriteProblem(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info = {};
    if (::stat(name.constData(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) {
            return FileProblemText(FileProblem::IsFolder);
        }
        return ::access(name.constData(), W_OK) == 0 ? QString() : SystemErrorText(errno);
    }
    // Only ENOENT leads on to the new-file case. Other failures, such as a file standing where the
    // path needs a folder (ENOTDIR), are reported as they are.
    if (errno != ENOENT) {
        return SystemErrorText(errno);
    }
    // A new file: its folder must be there and take it.
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    // Making an entry in a folder takes both write and search permission. If the folder is
    // missing, access fails with ENOENT, which CreateErrorText words as a missing folder.
    return ::access(folder.constData(), W_OK | X_OK) == 0 ? QString() : CreateErrorText(errno);
}

} // namespace platform
