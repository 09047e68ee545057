#pragma once

#include "platform/picture/Picture.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace platform {
class Recordset;
}

namespace common {

// One row of the table `people` as the programs draw and place parts from it.
struct PartRow {
    int16_t PictureID = 0;
    int16_t FileNo = 0;
    int16_t X = 0;
    int16_t Y = 0;
    int16_t Width = 0;
    int16_t Height = 0;
    int16_t OptionID1 = 0;
    platform::Picture Main; // photo_main: the part's colours on black
    platform::Picture Mask; // photo_mask: its black shape on white
};

// A row read with its pictures still as stored, so that many rows can be decoded at once.
struct StoredPartRow {
    PartRow row; // without pictures
    QByteArray main;
    QByteArray mask;
};

// The current row; throws DataError when there is none. Empty numbers read as 0.
PartRow ReadPartRow(const platform::Recordset& recordset);
StoredPartRow ReadStoredPartRow(const platform::Recordset& recordset);
// The rows with their pictures decoded, the pictures spread over the cores.
std::vector<PartRow> DecodePartRows(const std::vector<StoredPartRow>& stored);
// Only the category of the current row, without decoding pictures; 0 with no current row.
int RowCategory(const platform::Recordset& recordset);

} // namespace common
