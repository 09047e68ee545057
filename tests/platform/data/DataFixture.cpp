/*
 * Builds the small databases that the data tests run on and opens data controls on them. Part
 * descriptions are expanded into rows, the rows are written through the database builder, and a
 * control is then opened on the resulting file. Each picture is one solid colour made from a
 * number, so a test can tell from a single pixel which row and field it came from.
 */
#include "DataFixture.h"
#include "common/PartsSchema.h"

#include "platform/data/DatabaseBuilder.h"
#include "platform/data/PictureCodec.h"

#include <gtest/gtest.h>
#include <map>

namespace datatest {

std::vector<common::PeopleRow> PartRows(const std::vector<FixturePart>& parts, bool withPictures) {
    std::map<int, int> countOf;
    std::map<int, std::pair<int, int>> firstOf; // category -> lowest file number, index of its first row
    for (const FixturePart& part : parts) {
        ++countOf[part.category];
    }
    std::vector<common::PeopleRow> rows;
    for (const FixturePart& part : parts) {
        for (int r = 0; r < part.rows; ++r) {
            common::PeopleRow row;
            row.PictureID = static_cast<int16_t>(part.category);
            row.FileNo = static_cast<int16_t>(part.fileNo);
            row.who_main = QString::number(r + 1);
            row.who_mask = QStringLiteral("mask");
            row.X = static_cast<int16_t>(r);
            row.Width = static_cast<int16_t>(part.fileNo);
            row.Height = static_cast<int16_t>(part.category);
            if (withPictures) {
                // Four tags are set aside per file number, so a part of up to three rows keeps its
                // main and mask tags clear of the next number's. Part 3/7 uses 3028 and 3029 for
                // its main pictures, and 3029 and 3030 for its masks.
                const int tag = part.category * 1000 + part.fileNo * 4 + r;
                row.photo_main = platform::EncodePicture(TagPicture(tag));
                row.photo_mask = platform::EncodePicture(TagPicture(tag + 1));
            }
            auto first = firstOf.find(part.category);
            // Parts may come in any order, so a lower file number met later takes over as the
            // category's first row.
            if (r == 0 && (first == firstOf.end() || part.fileNo < first->second.first)) {
                firstOf[part.category] = {part.fileNo, static_cast<int>(rows.size())};
            }
            rows.push_back(row);
        }
    }
    for (const auto& [category, first] : firstOf) {
        // Set only now, when the lowest file number is known. In the standard fixture category 9
        // has two parts, and its count goes to rows[6], the first row of 1601, not to rows[0] of
        // 1602.
        rows[first.second].FileCnt = static_cast<int16_t>(countOf[category]);
    }
    return rows;
}

void BuildDatabase(const QString& path, const std::vector<common::PeopleRow>& rows) {
    platform::DatabaseBuilder builder(path, common::PartsSchema());
    for (const auto& row : rows) {
        builder.AddRow(row.Values());
    }
    // ASSERT_EQ returns from this function only; the caller runs on with the test marked as
    // failed.
    ASSERT_EQ(builder.Commit().error, QString());
}

platform::Picture TagPicture(int tag) {
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(QColor::fromRgb((tag >> 16) & 0xff, (tag >> 8) & 0xff, tag & 0xff));
    return platform::Picture(image, 24);
}

int PictureTag(const platform::Picture& picture) {
    if (picture.IsNull()) {
        return -1;
    }
    // The mask drops the alpha byte, which is 0xff in an RGB32 pixel, and leaves the 24 bits that
    // TagPicture stored.
    return static_cast<int>(picture.pixels().pixel(0, 0) & 0xffffff);
}

} // namespace datatest

namespace datatest {

std::unique_ptr<platform::DataControl> OpenControl(const QString& path, const QString& source,
                                                   bool readOnly) {
    auto control = std::make_unique<platform::DataControl>(common::PartsSchema());
    control->SetDatabaseName(path);
    control->SetRecordSource(source);
    control->SetReadOnly(readOnly);
    // Comes last so that it works with the path, source and mode set above.
    control->Refresh();
    return control;
}

QString BuildStandardDatabase(const QTemporaryDir& dir, bool withPictures) {
    const QString path = dir.filePath(QStringLiteral("Zuruda.mdb"));
    BuildDatabase(path, PartRows({{9, 1602, 3}, {3, 7, 2}, {0, 0, 1}, {9, 1601, 3}, {3, 9, 2}, {3, 5, 2}},
                                 withPictures));
    return path;
}

} // namespace datatest
