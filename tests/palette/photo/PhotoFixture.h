#pragma once

#include "common/PartsSchema.h"
#include "common/PartsTable.h"
#include "common/PeopleRow.h"
#include "platform/data/DataControl.h"
#include "platform/data/DatabaseBuilder.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

// A program folder with a user-image database of the given image numbers and picture files
// to register; `photos` is a data control on that database as the dialog opens it.
class PhotoFixture : public ::testing::Test {
protected:
    using RowList = std::vector<std::pair<int, std::optional<int16_t>>>;

    void MakeDatabase(const std::vector<int>& numbers) {
        platform::DatabaseBuilder builder(PhotoPath(), common::PartsSchema());
        for (const int number : numbers) {
            common::PeopleRow row;
            row.PictureID = 2;
            row.FileNo = static_cast<int16_t>(number);
            row.who_main = QStringLiteral("main%1.png").arg(number);
            if (number == numbers.front()) {
                row.FileCnt = static_cast<int16_t>(numbers.size());
            }
            builder.AddRow(row.Values());
        }
        ASSERT_EQ(builder.Commit().error, QString());
        photos.SetDatabaseName(PhotoPath());
        photos.SetRecordSource(QString::fromLatin1(common::kUserImagesSource));
        photos.Refresh();
    }

    QString PhotoPath() const { return folder.filePath(QStringLiteral("Photo.mdb")); }

    // A picture file of the given size, in the colour given.
    QString PictureFile(const QString& name, int width, int height, QColor colour = Qt::red) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = folder.filePath(name);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }

    // The image numbers and FileCnt values of the database, in number order.
    RowList StoredRows() {
        RowList rows;
        platform::Recordset& set = photos.Recordset();
        set.Requery();
        for (set.MoveFirst(); !set.IsEOF(); set.MoveNext()) {
            rows.emplace_back(set.Field(u"FileNo").ToInt16(), set.Field(u"FileCnt").ToOptionalInt16());
        }
        return rows;
    }

    QTemporaryDir folder;
    platform::DataControl photos{common::PartsSchema()};
};
