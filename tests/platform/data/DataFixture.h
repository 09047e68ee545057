#pragma once

#include "common/PeopleRow.h"
#include "platform/picture/Picture.h"
#include "support/FileBytes.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <vector>

namespace datatest {

// A part of a fixture database: its category, number and how many rows it has.
struct FixturePart {
    int category;
    int fileNo;
    int rows;
};

// Rows of the given parts, in any order: who_main "1".."n" orders the rows of a part, each row
// has X = its row number, Width = the part's file number, a small picture whose colour tells
// the row apart, and the category's first row carries FileCnt = the category's part count.
std::vector<common::PeopleRow> PartRows(const std::vector<FixturePart>& parts, bool withPictures = true);

// Builds a database at `path` from rows and fails the test on error.
void BuildDatabase(const QString& path, const std::vector<common::PeopleRow>& rows);

// A solid picture whose colour encodes `tag`, and the tag read back from a picture.
platform::Picture TagPicture(int tag);
int PictureTag(const platform::Picture& picture);

using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;

} // namespace datatest

#include "platform/data/DataControl.h"

#include <gtest/gtest.h>
#include <memory>

namespace datatest {

inline const QString kByCategory = QStringLiteral("SELECT * FROM people ORDER BY PictureID,FileNo,who_main");
inline const QString kUserImages =
    QStringLiteral("select * from people where pictureid = 2 order by fileno,who_main");
inline const QString kByNumber = QStringLiteral("SELECT * FROM people ORDER BY FileNo,who_main");

// A data control opened on `path` with `source`; fails the test when it cannot open.
std::unique_ptr<platform::DataControl> OpenControl(const QString& path, const QString& source = kByCategory,
                                                   bool readOnly = false);

// The standard fixture, built in scrambled order. In PictureID, FileNo, who_main order:
// 0 header (category 0); 1-2 part 3/5; 3-4 part 3/7; 5-6 part 3/9; 7-9 part 9/1601;
// 10-12 part 9/1602.
QString BuildStandardDatabase(const QTemporaryDir& dir, bool withPictures = true);

// Tests on the recordset of the standard fixture (without pictures) in category order.
class StandardRecordset : public ::testing::Test {
protected:
    void SetUp() override {
        path = BuildStandardDatabase(dir, false);
        control = OpenControl(path);
    }
    platform::Recordset& rs() { return control->Recordset(); }
    int FileNo() { return rs().Field(u"FileNo").ToInt16(); }

    QTemporaryDir dir;
    QString path;
    std::unique_ptr<platform::DataControl> control;
};

} // namespace datatest
