/*
 * Turns generated part rows into database records and writes them out: each row is converted to a
 * people record, its values are added to a builder set up with the shared schema, and one commit
 * at the end yields the error text.
 */
#include "ShippedDatabase.h"
#include "common/PartsSchema.h"

#include "common/PartsTable.h"
#include "platform/data/DatabaseBuilder.h"
#include "platform/data/PictureCodec.h"
#include "platform/system/Rounding.h"

namespace partsgen {

common::PeopleRow ToPeopleRow(const PartRow& row) {
    common::PeopleRow people;
    people.PictureID = row.pictureId;
    people.FileNo = row.fileNo;
    people.who_main = row.whoMain;
    // The mask has no name of its own in the row; a main name of "a" gives "a-mask".
    people.who_mask = row.whoMain + QStringLiteral("-mask");
    people.photo_main = platform::EncodePicture(platform::Picture(row.pictures.main, 24));
    people.photo_mask = platform::EncodePicture(platform::Picture(row.pictures.mask, 1));
    // The partner is worked out from the picture ID alone, so the row carries no pair field.
    people.PairFile = static_cast<int16_t>(common::PairPartner(row.pictureId));
    people.X = platform::ToInt16(row.box.x());
    people.Y = platform::ToInt16(row.box.y());
    people.Width = platform::ToInt16(row.box.width());
    people.Height = platform::ToInt16(row.box.height());
    people.Enable = 1;
    people.OptionID1 = row.optionId1;
    people.FileCnt = row.fileCnt;
    return people;
}

QString WritePartsDatabase(const QString& path, const std::vector<PartRow>& rows) {
    platform::DatabaseBuilder builder(path, common::PartsSchema());
    for (const PartRow& row : rows) {
        builder.AddRow(ToPeopleRow(row).Values());
    }
    // With no rows the loop adds nothing and the commit still runs.
    return builder.Commit().error;
}

} // namespace partsgen
