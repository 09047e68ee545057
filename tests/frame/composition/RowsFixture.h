#pragma once

#include "common/PartsSchema.h"
#include "platform/data/DataControl.h"

#include <QColor>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

inline constexpr int kPartCount = -2; // FileCnt: the number of parts
inline constexpr int kNoCount = -1;   // FileCnt left empty

// A category of the fixture database: its part numbers, in any order.
struct FixtureCategory {
    int c = 0;
    std::vector<int> fileNos;
    int fileCnt = kPartCount; // FileCnt of the first row
};

// Every row tells where it came from: X is the part number's last three digits, Y is
// 100 x the row of the part (0-based) + the category, the size grows with the row, and the
// main picture (8 x 8, all colour) has the colour of RowColour.
int16_t RowX(int fileNo);
int16_t RowY(int c, int row);
QRgb RowColour(int c, int fileNo, int row);

// The header row (a white 30 x 30 base) and the given categories' rows, rows per part as
// the parts table says.
QString WriteFixtureDatabase(const QString& path, const std::vector<FixtureCategory>& categories);

// Categories the tests use: contour (7) with 7 parts, background (1) with sub-category
// ranges, eyebrows and eyes with their partners (3 rows each), bodies, animal bodies, hats,
// animal heads, a hair category (3), and the speech balloon (22), last in the table, with 6.
std::vector<FixtureCategory> StandardCategories();

// The fixture database in a temporary folder and a data control open on it in the order of
// the parts table, as the parts palette reads it.
class RowsFixture : public ::testing::Test {
protected:
    void Open(const std::vector<FixtureCategory>& categories);
    platform::Recordset& Rows() { return data.Recordset(); }
    // 0-based position of the first row of category c's part n.
    int PositionOf(int c, int partNumber);

    QTemporaryDir folder;
    platform::DataControl data{common::PartsSchema()};
};
