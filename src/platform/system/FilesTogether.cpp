/*
 * Works in two passes over the files in the order given. The first opens and writes an AtomicFile
 * for each, the second commits them, and the first failure in either pass ends the call.
 */
#include "platform/system/FilesTogether.h"

#include "platform/system/AtomicFile.h"

#include <memory>

namespace platform {

FilesResult WriteFilesTogether(const std::vector<FileContent>& files) {
    std::vector<std::unique_ptr<AtomicFile>> prepared;
    prepared.reserve(files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        auto& file = prepared.emplace_back(std::make_unique<AtomicFile>(files[i].path));
        FileResult written = file->Open();
        if (written.ok()) {
            written = file->Write(files[i].bytes);
        }
        if (!written.ok()) {
            return {std::move(written), static_cast<int>(i), 0};
        }
    }
    for (size_t i = 0; i < prepared.size(); ++i) {
        if (FileResult committed = prepared[i]->Commit(); !committed.ok()) {
            // Commits run in index order, so the failing index is also the count already replaced:
            // a failure at index 2 leaves files 0 and 1 in place.
            return {std::move(committed), static_cast<int>(i), static_cast<int>(i)};
        }
    }
    return {};
}

} // namespace platform
