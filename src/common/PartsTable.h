#pragma once

#include "common/Category.h"

#include <QString>

namespace common {

// The rules of the table `people` that both programs rely on: how many rows each part has,
// the record sources and the look-up criteria.

// Rows that one part has in its database: 3 for ears, eyebrows, eyes, mouth, nose and option
// parts, 1 for the user image (one row serves both sizes), 2 for the rest.
int RowsPerPart(int category);

// The left partner of an eyebrow or eye and back (9 <-> 10, 11 <-> 12); 0 for other categories.
int PairPartner(int category);

// A chosen eyebrow or eye puts its left partner this far left of the right part's database
// place, drawn from the right part's pictures; the shipped left partners lie there too.
inline constexpr int kPartnerOffsetThird = 17;
inline constexpr int kPartnerOffsetFull = 53;

// Every row in (PictureID, FileNo, who_main) order: the composition, the palette, the parts list.
inline constexpr char kAllRowsSource[] = "SELECT * FROM people ORDER BY PictureID,FileNo,who_main";
// The user-image database as its registration pages through it.
inline constexpr char kUserImagesSource[] =
    "select * from people where pictureid = 2 order by fileno,who_main";
// The parts database as the parts manager copies parts into it.
inline constexpr char kRowsByFileNoSource[] = "SELECT * FROM people ORDER BY FileNo,who_main";

// "PictureID = c": the first row of a category.
QString CategoryCriteria(int category);
// "PictureID = c and FileNo = n": the one-third row of part n.
QString PartCriteria(int category, int fileNo);

} // namespace common
