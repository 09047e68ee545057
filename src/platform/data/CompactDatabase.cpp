#include "platform/data/CompactDatabase.h"

#include "platform/data/Connection.h"
#include "platform/data/DataError.h"
#include "platform/data/FileSync.h"
#include "platform/data/Statement.h"

#include <QFile>
#include <QFileInfo>

namespace platform {

namespace {

FileResult WriteCopy(const QString& source, const QString& target, const TableSchema& schema) {
    try {
        auto from = Connection::Open(source, Connection::Mode::ReadOnly, schema);
        Statement vacuum(from->handle(), "VACUUM INTO ?");
        vacuum.Bind(1, FieldValue::Text(QFileInfo(target).absoluteFilePath()));
        vacuum.Run();
    } catch (const DataError& error) {
        return {error.message(), true};
    }
    try {
        Connection::Open(target, Connection::Mode::ReadOnly, schema);
    } catch (const DataError& error) {
        return {QStringLiteral("最適化したｺﾋﾟｰが使えません: %1").arg(error.message()), true};
    }
    return SyncFile(target);
}

} // namespace

FileResult CompactDatabase(const QString& source, const QString& target, const TableSchema& schema) {
    if (QFileInfo::exists(target)) {
        return {QStringLiteral("%1 はすでにあります").arg(target), true};
    }
    const FileResult written = WriteCopy(source, target, schema);
    if (!written.ok()) {
        QFile::remove(target);
    }
    return written;
}

} // namespace platform
