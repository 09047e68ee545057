/*
 * Reaches parts by row position in a table ordered by category and part number: a lookup finds the
 * category's first row, and later parts lie at fixed strides from it. The part count is read from
 * that first row alone. Except for OnPartRow, these functions move the current row and do not put
 * it back.
 */
#include "partsmgr/PartRows.h"

#include "common/PartsTable.h"

namespace partsmgr {

namespace {
constexpr int kCategorySearchRows = 6;
}

bool OnPartRow(const platform::Recordset& records, int category, int fileNo) {
    // HasValues is tested first, so the fields are read only when there is a current row.
    return records.HasValues() && records.EditMode() == platform::EditState::None &&
           records.Field(u"PictureID").ToInt16() == category && records.Field(u"FileNo").ToInt16() == fileNo;
}

std::vector<int> PartNumbersOf(platform::Recordset& records, int category, int rowsPerPart, int limit) {
    std::vector<int> numbers;
    records.FindFirst(common::CategoryCriteria(category));
    if (records.NoMatch()) {
        return numbers;
    }
    const int start = records.AbsolutePosition();
    for (int part = 0; part < limit; ++part) {
        // With start 10 and 3 rows per part, parts 0, 1 and 2 begin at rows 10, 13 and 16.
        const int position = start + part * rowsPerPart;
        if (position >= records.RecordCount()) {
            break;
        }
        records.SetAbsolutePosition(position);
        if (records.Field(u"PictureID").ToInt16() != category) {
            break;
        }
        numbers.push_back(records.Field(u"FileNo").ToInt16());
    }
    return numbers;
}

std::optional<int> CategoryCount(platform::Recordset& records, int category) {
    records.FindFirst(common::CategoryCriteria(category));
    if (records.NoMatch()) {
        return std::nullopt;
    }
    return records.Field(u"FileCnt").ToInt16();
}

int FindFileCategory(platform::Recordset& records) {
    if (records.RecordCount() == 0) {
        return 0;
    }
    records.MoveFirst();
    for (int row = 0; row < kCategorySearchRows && !records.IsEOF(); ++row) {
        const int category = records.Field(u"PictureID").ToInt16();
        if (category != 0) {
            return category;
        }
        records.Move(1);
    }
    return 0;
}

} // namespace partsmgr
