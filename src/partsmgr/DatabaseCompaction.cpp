#include "partsmgr/DatabaseCompaction.h"

#include "common/DataFiles.h"
#include "common/PartsSchema.h"
#include "platform/data/CompactDatabase.h"
#include "platform/system/FileErrorText.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdio>

namespace partsmgr {

QString CompactPartsDatabase(const QString& dataDir) {
    const QDir dir(dataDir);
    const QString database = common::PartsDatabasePath(dataDir);
    const QString copy = dir.filePath(QStringLiteral("tmp.mdb"));
    if (QFile::exists(copy) && !QFile::remove(copy)) {
        return QStringLiteral("%1 を削除できません").arg(copy);
    }
    const QString error = platform::CompactDatabase(database, copy, common::PartsSchema());
    if (!error.isEmpty()) {
        return error;
    }
    // rename(2) replaces the target atomically: either the old or the compacted database is there.
    if (std::rename(QFile::encodeName(copy).constData(), QFile::encodeName(database).constData()) != 0) {
        return QStringLiteral("%1 の名前を変更できません: %2").arg(copy, platform::SystemErrorText(errno));
    }
    return {};
}

} // namespace partsmgr
