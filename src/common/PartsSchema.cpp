#include "common/PartsSchema.h"

#include "common/PartsTable.h"

#include <array>

namespace common {

namespace {

using platform::FieldKind;

// In table order. PictureID, FileNo and who_main order the record sources.
constexpr std::array<platform::FieldSpec, 14> kFields{{
    {"PictureID", FieldKind::Number, true},
    {"FileNo", FieldKind::Number, true},
    {"who_main", FieldKind::Text, true},
    {"who_mask", FieldKind::Text},
    {"photo_main", FieldKind::Picture},
    {"photo_mask", FieldKind::Picture},
    {"PairFile", FieldKind::Number},
    {"X", FieldKind::Number},
    {"Y", FieldKind::Number},
    {"Width", FieldKind::Number},
    {"Height", FieldKind::Number},
    {"Enable", FieldKind::Number},
    {"OptionID1", FieldKind::Number},
    {"FileCnt", FieldKind::Number},
}};

// The row key of our own (an INTEGER PRIMARY KEY, reached as `rowid`) is shown by no program.
// The pictures come last in the stored row, so reading the other fields of a row never has to
// walk through the pictures' overflow pages.
constexpr std::array<const char*, 2> kCreate{
    "CREATE TABLE people ("
    "row_key INTEGER PRIMARY KEY, "
    "PictureID INTEGER, FileNo INTEGER, "
    "who_main TEXT COLLATE NOCASE, who_mask TEXT COLLATE NOCASE, "
    "PairFile INTEGER, X INTEGER, Y INTEGER, Width INTEGER, Height INTEGER, "
    "Enable INTEGER, OptionID1 INTEGER, FileCnt INTEGER, "
    "photo_main BLOB, photo_mask BLOB)",
    "CREATE INDEX people_order ON people (PictureID, FileNo, who_main)",
};

// Text sort keys compare without regard to letter case, and the row key breaks ties so the
// order is the same on every read.
#define BY_CATEGORY " ORDER BY PictureID, FileNo, who_main COLLATE NOCASE, rowid"
#define BY_NUMBER " ORDER BY FileNo, who_main COLLATE NOCASE, rowid"

constexpr std::array<platform::RecordSourceSpec, 3> kSources{{
    {kAllRowsSource, {"SELECT rowid FROM people" BY_CATEGORY, BY_CATEGORY}},
    {kUserImagesSource, {"SELECT rowid FROM people WHERE PictureID = 2" BY_NUMBER, BY_NUMBER}},
    {kRowsByFileNoSource, {"SELECT rowid FROM people" BY_NUMBER, BY_NUMBER}},
}};

#undef BY_CATEGORY
#undef BY_NUMBER

constexpr platform::TableSchema kSchema{"people", kFields, kCreate, kSources};

} // namespace

const platform::TableSchema& PartsSchema() {
    return kSchema;
}

} // namespace common
