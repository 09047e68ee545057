#include "common/PartRow.h"

#include "platform/data/PictureCodec.h"
#include "platform/data/Recordset.h"

namespace common {

namespace {

int16_t Number(const platform::Recordset& recordset, const char* field) {
    return recordset.Field(QString::fromLatin1(field)).ToOptionalInt16().value_or(0);
}

} // namespace

PartRow ReadPartRow(const platform::Recordset& recordset) {
    PartRow row;
    row.PictureID = Number(recordset, "PictureID");
    row.FileNo = Number(recordset, "FileNo");
    row.X = Number(recordset, "X");
    row.Y = Number(recordset, "Y");
    row.Width = Number(recordset, "Width");
    row.Height = Number(recordset, "Height");
    row.OptionID1 = Number(recordset, "OptionID1");
    row.Main = platform::DecodePicture(recordset.Field(QStringLiteral("photo_main")).ToBytes());
    row.Mask = platform::DecodePicture(recordset.Field(QStringLiteral("photo_mask")).ToBytes());
    return row;
}

int RowCategory(const platform::Recordset& recordset) {
    if (!recordset.HasValues()) {
        return 0;
    }
    return Number(recordset, "PictureID");
}

} // namespace common
