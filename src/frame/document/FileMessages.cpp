/*
 * Builds the texts shown when a document cannot be read, written or recognised, with the path set
 * off by a line break.
 */
#include "frame/document/FileMessages.h"

namespace frame {

namespace {
QString WithReason(QString text, const QString& reason) {
    // An empty reason adds nothing, so the text never ends in empty brackets.
    if (!reason.isEmpty()) {
        text += QStringLiteral("\r\n(") + reason + QLatin1Char(')');
    }
    return text;
}
} // namespace

QString CannotReadText(const QString& path, const QString& reason) {
    return WithReason(QStringLiteral("ﾌｧｲﾙを読み込めません。\r\n") + path, reason);
}

QString CannotWriteText(const QString& path, const QString& reason) {
    return WithReason(QStringLiteral("ﾌｧｲﾙを保存できません。\r\n") + path, reason);
}

QString NotAPortraitText(const QString& path) {
    return path + QStringLiteral("\r\nは似顔絵ﾌｧｲﾙではありません。新しい似顔絵として開始します。");
}

} // namespace frame
