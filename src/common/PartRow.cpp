/*
 * Turns rows of the parts table into part records in two steps: the fields and the stored picture
 * bytes are read from the recordset first, then the pictures are decoded without touching it. That
 * split lets many rows share one parallel decoding pass, and a single row goes through the same
 * path as a batch of one.
 */
#include "common/PartRow.h"

#include "platform/data/PictureCodec.h"
#include "platform/data/Recordset.h"
#include "platform/picture/RowBands.h"

namespace common {

namespace {

int16_t Number(const platform::Recordset& recordset, const char* field) {
    return recordset.Field(QString::fromLatin1(field)).ToOptionalInt16().value_or(0);
}

} // namespace

StoredPartRow ReadStoredPartRow(const platform::Recordset& recordset) {
    StoredPartRow stored;
    PartRow& row = stored.row;
    row.PictureID = Number(recordset, "PictureID");
    row.FileNo = Number(recordset, "FileNo");
    row.X = Number(recordset, "X");
    row.Y = Number(recordset, "Y");
    row.Width = Number(recordset, "Width");
    row.Height = Number(recordset, "Height");
    row.OptionID1 = Number(recordset, "OptionID1");
    stored.main = recordset.Field(QStringLiteral("photo_main")).ToBytes();
    stored.mask = recordset.Field(QStringLiteral("photo_mask")).ToBytes();
    return stored;
}

PartRow ReadPartRow(const platform::Recordset& recordset) {
    return std::move(DecodePartRows({ReadStoredPartRow(recordset)}).front());
}

std::vector<PartRow> DecodePartRows(const std::vector<StoredPartRow>& stored) {
    std::vector<PartRow> rows;
    rows.reserve(stored.size());
    for (const StoredPartRow& from : stored) {
        rows.push_back(from.row);
    }
    // A part picture of a few thousand pixels costs its decoder about as much as a filter's pass
    // over a quarter million: a few of them are worth a thread of their own.
    constexpr int64_t kWorkOfAPicture = int64_t{1} << 16;
    // Each row gives two work items, its main picture at 2k and its mask at 2k + 1: item 5 is the
    // mask of row 2. A band may end between the two, which does no harm, as they fill different
    // members and `rows` already has its full length.
    const int pictures = static_cast<int>(2 * stored.size());
    platform::ForEachBand(platform::Threads::All(), pictures, kWorkOfAPicture, [&](int first, int end) {
        for (int i = first; i < end; ++i) {
            const StoredPartRow& from = stored[static_cast<size_t>(i / 2)];
            PartRow& to = rows[static_cast<size_t>(i / 2)];
            if (i % 2 == 0) {
                to.Main = platform::DecodePicture(from.main);
            } else {
                to.Mask = platform::DecodePicture(from.mask);
            }
        }
    });
    return rows;
}

int RowCategory(const platform::Recordset& recordset) {
    // Having no current row is an ordinary answer here, so it is tested before the field is read.
    if (!recordset.HasValues()) {
        return 0;
    }
    return Number(recordset, "PictureID");
}

} // namespace common
