#pragma once

#include "PartDesign.h"
#include "PartRender.h"

#include <QRect>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace partsgen {

// One row of the shipped table, with its pictures still as images.
struct PartRow {
    int16_t pictureId = 0;
    int16_t fileNo = 0;
    QString whoMain;
    PartPictures pictures;
    QRect box;
    int16_t optionId1 = 0;
    std::optional<int16_t> fileCnt;
};

// The header row: the white blank base on which every composition starts.
PartRow HeaderRow();

// The rows of one part in `who_main` order: one-third size, the single-part picture of a
// three-row category, full size.
std::vector<PartRow> RowsOfPart(int category, const PartDesign& design);

// The header row, then every part of every category in (PictureID, FileNo, who_main) order,
// with the part count on each category's first row.
std::vector<PartRow> BuildRows(const std::vector<CategoryDesigns>& catalog);

} // namespace partsgen
