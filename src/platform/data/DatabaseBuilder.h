#pragma once

#include "platform/data/FieldValue.h"
#include "platform/data/TableSchema.h"
#include "platform/system/FileResult.h"

#include <QString>
#include <memory>
#include <vector>

namespace platform {

class Connection;
class Statement;

// Writes a new database file: the schema's table with the given rows, all in one transaction. The file is
// built under a temporary name in the target's folder and renamed over `path` only when Commit succeeds, so a
// failed build never leaves a half-written file.
//
//     DatabaseBuilder builder(path, schema);
//     builder.AddRow(values);         // as many as needed, in any order
//     FileResult written = builder.Commit();
class DatabaseBuilder {
public:
    DatabaseBuilder(const QString& path, const TableSchema& schema);
    ~DatabaseBuilder();
    DatabaseBuilder(const DatabaseBuilder&) = delete;
    DatabaseBuilder& operator=(const DatabaseBuilder&) = delete;

    // One value per field of the schema, in its order.
    void AddRow(const std::vector<FieldValue>& values);
    // Writes the file; a failure carries the reason nothing was written.
    FileResult Commit();

private:
    void Discard();

    const TableSchema& schema_;
    QString path_;
    QString tempPath_;
    QString error_;
    std::unique_ptr<Connection> connection_;
    std::unique_ptr<Statement> insert_;
};

} // namespace platform
