/*
 * Compacts the parts database into a side file and renames that over the original as the last
 * step.
 */
#include "partsmgr/DatabaseCompaction.h"

#include "common/DataFiles.h"
#include "common/PartsSchema.h"
#include "platform/data/CompactDatabase.h"
#include "platform/system/AtomicFile.h"

#include <QDir>
#include <QFile>

namespace partsmgr {

platform::FileResult CompactPartsDatabase(const QString& dataDir) {
    const QDir dir(dataDir);
    const QString database = common::PartsDatabasePath(dataDir);
    const QString copy = dir.filePath(QStringLiteral("tmp.mdb"));
    // A leftover copy has to go first; if it cannot be deleted, the run ends before compaction
    // starts.
    if (QFile::exists(copy) && !QFile::remove(copy)) {
        return {QStringLiteral("%1 を削除できません").arg(copy), true};
    }
    const platform::FileResult compacted = platform::CompactDatabase(database, copy, common::PartsSchema());
    if (!compacted.ok()) {
        return compacted;
    }
    // The rename replaces the database atomically: either the old or the compacted one is there.
    if (const platform::FileResult replaced = platform::ReplaceFile(copy, database); !replaced.ok()) {
        // The result is ignored: the failed replacement is the error worth reporting.
        QFile::remove(copy);
        return {QStringLiteral("%1 を置き換えられません: %2").arg(database, replaced.error), true};
    }
    return {};
}

} // namespace partsmgr
