#pragma once

#include "platform/data/PeopleRow.h"
#include "platform/picture/Picture.h"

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
std::vector<platform::PeopleRow> PartRows(const std::vector<FixturePart>& parts, bool withPictures = true);

// Builds a database at `path` from rows and fails the test on error.
void BuildDatabase(const QString& path, const std::vector<platform::PeopleRow>& rows);

// A solid picture whose colour encodes `tag`, and the tag read back from a picture.
platform::Picture TagPicture(int tag);
int PictureTag(const platform::Picture& picture);

QByteArray ReadFileBytes(const QString& path);
void WriteFileBytes(const QString& path, const QByteArray& bytes);

} // namespace datatest
