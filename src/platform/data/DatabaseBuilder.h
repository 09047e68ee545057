#pragma once

#include "platform/data/PeopleRow.h"

#include <QString>
#include <memory>

namespace platform {

class Connection;
class Statement;

// Writes a new parts database file: the table `people` with the given rows, all in one
// transaction. The file is built under a temporary name in the target's folder and renamed
// over `path` only when Commit succeeds, so a failed build never leaves a half-written file.
//
//     DatabaseBuilder builder(path);
//     builder.AddRow(row);            // as many as needed, in any order
//     QString error = builder.Commit(); // "" on success
class DatabaseBuilder {
public:
    explicit DatabaseBuilder(const QString& path);
    ~DatabaseBuilder();
    DatabaseBuilder(const DatabaseBuilder&) = delete;
    DatabaseBuilder& operator=(const DatabaseBuilder&) = delete;

    void AddRow(const PeopleRow& row);
    // Writes the file; returns "" or the reason nothing was written.
    QString Commit();

private:
    void Discard();

    QString path_;
    QString tempPath_;
    QString error_;
    std::unique_ptr<Connection> connection_;
    std::unique_ptr<Statement> insert_;
};

} // namespace platform
