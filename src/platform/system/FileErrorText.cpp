#include "platform/system/FileErrorText.h"

#include <QFileInfo>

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

} // namespace platform
