#include "partsmgr/DatabaseCompaction.h"

#include "common/DataFiles.h"
#include "common/PartsSchema.h"
#include "platform/data/CompactDatabase.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace partsmgr {

QString CompactPartsDatabase(const QString& dataDir) {
    const QDir dir(dataDir);
    const QString database = common::PartsDatabasePath(dataDir);
    const QString copy = dir.filePath(QStringLiteral("tmp.mdb"));
    if (QFile::exists(copy) && !QFile::remove(copy)) {
        return QStringLiteral("cannot delete %1").arg(copy);
    }
    const QString error = platform::CompactDatabase(database, copy, common::PartsSchema());
    if (!error.isEmpty()) {
        return error;
    }
    // rename(2) replaces the target atomically: either the old or the compacted database is there.
    if (std::rename(QFile::encodeName(copy).constData(), QFile::encodeName(database).constData()) != 0) {
        return QStringLiteral("cannot rename %1: %2").arg(copy, QString::fromLocal8Bit(std::strerror(errno)));
    }
    return {};
}

} // namespace partsmgr
