#pragma once

#include "platform/system/FileResult.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace platform {

// The whole new content of one file.
struct FileContent {
    QString path;
    QByteArray bytes;
};

// What a write of several files as one came to.
struct [[nodiscard]] FilesResult {
    FileResult result; // of the file at fault; empty when all were written
    int failed = -1;   // that file's index, -1 when every file was written
    int replaced = 0;  // how many files had been replaced before it failed
    bool ok() const { return failed < 0; }
};

// Replaces the files as one document: each is written whole to its temporary file beside it
// (see AtomicFile) before the first is put in its target's place, so a file that cannot be
// opened or written leaves every target as it was. Only a failure of a later file's final sync
// or rename, after an earlier one's has been made, leaves the earlier files replaced; `replaced`
// then says how many.
FilesResult WriteFilesTogether(const std::vector<FileContent>& files);

} // namespace platform
