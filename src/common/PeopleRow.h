#pragma once

#include "platform/data/FieldValue.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace common {

// One row of the table `people`, as a database builder writes it. The two pictures are the
// stored picture bytes (see platform/data/PictureCodec.h: EncodePicture); empty bytes store no
// picture.
struct PeopleRow {
    int16_t PictureID = 0;
    int16_t FileNo = 0;
    QString who_main;
    QString who_mask;
    QByteArray photo_main;
    QByteArray photo_mask;
    int16_t PairFile = 0;
    int16_t X = 0;
    int16_t Y = 0;
    int16_t Width = 0;
    int16_t Height = 0;
    int16_t Enable = 0;
    int16_t OptionID1 = 0;
    std::optional<int16_t> FileCnt;

    // The row's values in the order of the parts table's fields, for DatabaseBuilder::AddRow.
    std::vector<platform::FieldValue> Values() const;
};

} // namespace common
