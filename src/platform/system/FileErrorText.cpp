#include "platform/system/FileErrorText.h"

#include <QFileInfo>

#include <cerrno>

namespace platform {

QString FileErrorText(const QFileDevice& file) {
    const QFileInfo info(file.fileName());
    switch (file.error()) {
    case QFileDevice::OpenError:
        if (!info.exists()) {
            return QStringLiteral("ﾌｧｲﾙが見つかりません");
        }
        return info.isDir() ? QStringLiteral("ﾌｫﾙﾀﾞです") : QStringLiteral("ﾌｧｲﾙを開けません");
    case QFileDevice::PermissionsError:
        return QStringLiteral("ｱｸｾｽが拒否されました");
    case QFileDevice::ReadError:
        return QStringLiteral("読み込み中にｴﾗｰが発生しました");
    case QFileDevice::WriteError:
        return QStringLiteral("書き込み中にｴﾗｰが発生しました");
    case QFileDevice::ResourceError:
        return QStringLiteral("ﾃﾞｨｽｸの空きが足りません");
    case QFileDevice::RenameError:
    case QFileDevice::CopyError:
        return QStringLiteral("ﾌｧｲﾙを置き換えられません");
    default:
        return QStringLiteral("ﾌｧｲﾙを読み書きできません");
    }
}

QString SystemErrorText(int errorNumber) {
    switch (errorNumber) {
    case ENOENT:
        return QStringLiteral("ﾌｧｲﾙが見つかりません");
    case EISDIR:
        return QStringLiteral("ﾌｫﾙﾀﾞです");
    case EACCES:
    case EPERM:
    case EROFS:
        return QStringLiteral("ｱｸｾｽが拒否されました");
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        return QStringLiteral("ﾃﾞｨｽｸの空きが足りません");
    case EIO:
        return QStringLiteral("読み込み中または書き込み中にｴﾗｰが発生しました");
    default:
        return QStringLiteral("ﾌｧｲﾙを読み書きできません");
    }
}

} // namespace platform
