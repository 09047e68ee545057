/*
 * Builds small parts databases for the tests and reads them back. Rows turns a list of category
 * and number pairs into complete table rows, Build writes them to a file, and Open gives a data
 * control on it. PartsOf, CountOf and RowsOf each walk the whole table through a read-only control
 * of their own, so they report what is in the file. The remaining helpers create conditions in
 * which writing fails: a database locked by another connection, and files or folders without write
 * permission.
 */
#include "PartsFixture.h"
#include "common/PartsSchema.h"

#include "common/PartsTable.h"
#include "partsmgr/PartsDat1.h"
#include "platform/data/DatabaseBuilder.h"
#include "platform/data/PictureCodec.h"
#include "support/Unprivileged.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace partsmgrtest {

platform::Picture PartPicture(int category, int fileNo, bool mask) {
    QImage image(6, 4, QImage::Format_RGB32);
    // The colour identifies the part: category 10, number 2 gives (100, 2, 200). Channels end at
    // 255, so this works for categories up to 25 and numbers up to 255.
    image.fill(mask ? QColor(Qt::white) : QColor::fromRgb(category * 10, fileNo, 200));
    if (mask) {
        // One black pixel keeps the mask from being uniformly white.
        image.setPixel(1, 1, qRgb(0, 0, 0));
    }
    return platform::Picture(image, 24);
}

// Returns the header row followed by the rows of each part in the order given. `counts` replaces
// the stored count of a category, with nullopt leaving it empty; a category that has no parts is
// ignored there.
std::vector<common::PeopleRow> Rows(const std::vector<Part>& parts,
                                    const std::map<int, std::optional<int>>& counts) {
    std::vector<common::PeopleRow> rows;
    common::PeopleRow header;
    header.who_main = QStringLiteral("0");
    header.photo_main = platform::EncodePicture(PartPicture(0, 0, true));
    rows.push_back(header);
    std::map<int, int> countOf;
    // For each category, its lowest part number and the index in `rows` of that part's first row.
    std::map<int, std::pair<int, size_t>> firstOf;
    for (const Part& part : parts) {
        // Counts parts, not rows, so it stands outside the loop over a part's rows.
        ++countOf[part.category];
        const int recs = partsmgr::RecsPerPartOf(part.category);
        for (int r = 0; r < recs; ++r) {
            common::PeopleRow row;
            row.PictureID = static_cast<int16_t>(part.category);
            row.FileNo = static_cast<int16_t>(part.fileNo);
            row.who_main = QStringLiteral("%1-%2").arg(part.fileNo).arg(r);
            row.who_mask = QStringLiteral("m");
            row.photo_main = platform::EncodePicture(PartPicture(part.category, part.fileNo, false));
            row.photo_mask = platform::EncodePicture(PartPicture(part.category, part.fileNo, true));
            row.X = static_cast<int16_t>(r);
            row.Width = 6;
            row.Height = 4;
            row.OptionID1 = 1;
            auto first = firstOf.find(part.category);
            // The count belongs to the lowest number, not to the part listed first. For {{3, 2},
            // {3, 1}} index 1 is noted for part 2, then replaced by index 3 for part 1, and
            // rows[3] receives the count 2.
            if (r == 0 && (first == firstOf.end() || part.fileNo < first->second.first)) {
                // Taken before the row is added, so the size is the index the row is about to get.
                firstOf[part.category] = {part.fileNo, rows.size()};
            }
            rows.push_back(row);
        }
    }
    // Runs after all parts are read, since neither the totals nor the lowest numbers are settled
    // before that.
    for (const auto& [category, first] : firstOf) {
        auto over = counts.find(category);
        rows[first.second].FileCnt =
            over != counts.end() ? (over->second ? std::optional<int16_t>(*over->second) : std::nullopt)
                                 : std::optional<int16_t>(countOf[category]);
    }
    return rows;
}

void Build(const QString& path, const std::vector<common::PeopleRow>& rows) {
    platform::DatabaseBuilder builder(path, common::PartsSchema());
    for (const auto& row : rows) {
        builder.AddRow(row.Values());
    }
    // An ASSERT needs a function returning void and ends just this one; the calling test goes on
    // after a failed build.
    ASSERT_EQ(builder.Commit().error, QString());
}

std::unique_ptr<platform::DataControl> Open(const QString& path, const char* source, bool readOnly) {
    auto control = std::make_unique<platform::DataControl>(common::PartsSchema());
    control->SetDatabaseName(path);
    control->SetRecordSource(QString::fromLatin1(source));
    control->SetReadOnly(readOnly);
    // Comes last, so that it works with the path, source and read-only setting given above.
    control->Refresh();
    return control;
}

namespace {
// Opens the file afresh on each call and lets go of it on return, so no reader is left holding the
// database between checks.
template <class F> void ForEachRow(const QString& path, F f) {
    auto control = Open(path, common::kAllRowsSource, true);
    platform::Recordset& rs = control->Recordset();
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        f(rs);
    }
}
} // namespace

std::vector<int> PartsOf(const QString& path, int category) {
    std::vector<int> parts;
    ForEachRow(path, [&](platform::Recordset& rs) {
        const int fileNo = rs.Field(u"FileNo").ToInt16();
        // Only neighbouring repeats are merged. A part whose rows were split by another part would
        // be listed twice, which makes a comparison with the expected list fail.
        if (rs.Field(u"PictureID").ToInt16() == category && (parts.empty() || parts.back() != fileNo)) {
            parts.push_back(fileNo);
        }
    });
    return parts;
}

// Gives nullopt both when the category has no rows and when its first row has no count. A count on
// a later row fails the test on the spot.
std::optional<int> CountOf(const QString& path, int category) {
    std::optional<int> count;
    bool first = true;
    ForEachRow(path, [&](platform::Recordset& rs) {
        if (rs.Field(u"PictureID").ToInt16() != category) {
            return;
        }
        const auto value = rs.Field(u"FileCnt").ToOptionalInt16();
        if (first) {
            count = value;
            first = false;
        } else if (value) {
            ADD_FAILURE() << "a count on a row that is not the category's first";
        }
    });
    return count;
}

int RowsOf(const QString& path, int category) {
    int rows = 0;
    ForEachRow(
        path, [&](platform::Recordset& rs) { rows += rs.Field(u"PictureID").ToInt16() == category ? 1 : 0; });
    return rows;
}

HeldDatabase::HeldDatabase(const QString& path) {
    EXPECT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db_), SQLITE_OK);
    // The exclusive transaction keeps other connections from writing for as long as this object
    // lives.
    EXPECT_EQ(sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
}

HeldDatabase::~HeldDatabase() {
    sqlite3_close(db_); // rolls the transaction back
}

// Two ways to block a write: a file that cannot be changed in an open folder, and a writable file
// in a folder that takes no new entries, where SQLite cannot create its journal. Each digit holds
// the rights of owner, user, group and others, with 4 for read, 2 for write and 1 for execute;
// 0x5555 thus still lets the folder be entered and read.
std::vector<ReadOnlyPlace> ReadOnlyPlaces() {
    return {
        {"read-only file", QFileDevice::Permissions(0x4444), QFileDevice::Permissions(0x7777),
         platform::FileProblem::ReadOnly},
        {"read-only folder", QFileDevice::Permissions(0x6666), QFileDevice::Permissions(0x5555),
         platform::FileProblem::FolderReadOnly},
    };
}

// The files and the folder change hands first, so that the unprivileged user can later restore the
// permissions through MakeWritable. Call it under ASSERT_NO_FATAL_FAILURE, as its assertions do
// not stop the caller.
void MakeReadOnly(const ReadOnlyPlace& place, const QString& folder, const QStringList& files) {
    for (const QString& path : files + QStringList{folder}) {
        ASSERT_TRUE(testing_support::GiveToUnprivileged(path)) << path.toStdString();
    }
    for (const QString& file : files) {
        ASSERT_TRUE(QFile::setPermissions(file, place.file)) << file.toStdString();
    }
    ASSERT_TRUE(QFile::setPermissions(folder, place.folder)) << folder.toStdString();
}

void MakeWritable(const QString& file, const QString& folder) {
    QFile::setPermissions(file, QFileDevice::Permissions(0x6644));
    QFile::setPermissions(folder, QFileDevice::Permissions(0x7755));
}

void LetCleanUp(const QString& folder) {
    // Removing the folder's contents needs write and search permission on the folder itself; those
    // of the files inside do not matter for that.
    QFile::setPermissions(folder, QFileDevice::Permissions(0x7700));
}

} // namespace partsmgrtest
