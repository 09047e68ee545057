#pragma once

#include "common/PeopleRow.h"
#include "platform/data/DataControl.h"
#include "platform/system/FileErrorText.h"

#include <QFileDevice>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3;

namespace partsmgrtest {

// One part of a fixture database: its category, number and rows per part (2 or 3).
struct Part {
    int category;
    int fileNo;
};

// Rows of the parts with the count on each category's first row (unless `counts` overrides it,
// where nullopt leaves the first row without a count) and, first, a header row of category 0.
std::vector<common::PeopleRow> Rows(const std::vector<Part>& parts,
                                    const std::map<int, std::optional<int>>& counts = {});
void Build(const QString& path, const std::vector<common::PeopleRow>& rows);

// A data control opened on a file with a record source.
std::unique_ptr<platform::DataControl> Open(const QString& path, const char* source, bool readOnly = false);

// The part numbers of a category and the count of its first row, read in
// (PictureID, FileNo, who_main) order.
std::vector<int> PartsOf(const QString& path, int category);
std::optional<int> CountOf(const QString& path, int category);
int RowsOf(const QString& path, int category);

// Another program's hold on a database file: an exclusive transaction, kept until destroyed.
// Nobody else can read or write the file meanwhile.
class HeldDatabase {
public:
    explicit HeldDatabase(const QString& path);
    ~HeldDatabase();
    HeldDatabase(const HeldDatabase&) = delete;
    HeldDatabase& operator=(const HeldDatabase&) = delete;

private:
    sqlite3* db_ = nullptr;
};

// A parts database that its user may not write, the file or its folder being read-only, and the
// cause that a refused write names. Tried as the user of testing_support::RunUnprivileged, since
// root writes whatever the permissions say.
struct ReadOnlyPlace {
    const char* name;
    QFileDevice::Permissions file;
    QFileDevice::Permissions folder;
    platform::FileProblem cause;
};
std::vector<ReadOnlyPlace> ReadOnlyPlaces();
// Hands `folder` and its `files` to that user and makes them read-only as `place` says.
void MakeReadOnly(const ReadOnlyPlace& place, const QString& folder, const QStringList& files);
// What that user does about it: the file and its folder may be written again.
void MakeWritable(const QString& file, const QString& folder);
// Lets root's clean-up (which honours the folder's permissions) remove the folder.
void LetCleanUp(const QString& folder);

// A small picture whose colour encodes the part: (category, fileNo, which of main/mask).
platform::Picture PartPicture(int category, int fileNo, bool mask);

} // namespace partsmgrtest
