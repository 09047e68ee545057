#pragma once

#include "platform/picture/Picture.h"

#include <QString>

namespace platform {
class DataControl;
class Recordset;
} // namespace platform

namespace palette {

// The largest canvas of the composition window; larger user images are refused.
inline constexpr int kUserImageMaxWidth = 575;
inline constexpr int kUserImageMaxHeight = 395;

bool FitsLargestCanvas(const platform::Picture& picture);

// Sets the depth a user-image picture is stored at: 1 and 4 bits and grey pictures as they
// are, every other picture in 24-bit colour.
void SetSaveFactar(platform::Picture& picture);

// The number a new user image gets: the highest registered number + 1 (gaps are not filled),
// 1 for the first. Leaves the recordset on its last row.
int NextImageNumber(platform::Recordset& images);

// Adds user image `number` from its main and mask picture files and writes the image count
// on the first row, all in one transaction; the recordset is read anew afterwards. Returns no
// error, or the imaging error of a file that cannot be loaded (nothing is written then). A
// database failure throws DataError and writes nothing.
platform::ImagingError RegisterUserImage(platform::DataControl& images, int number, const QString& mainPath,
                                         const QString& maskPath);

// Deletes the current user image and writes the new count on the first remaining row, in one
// transaction; the recordset is read anew afterwards. Throws DataError (nothing deleted) when
// there is no current image or the database refuses.
void DeleteUserImage(platform::DataControl& images);

} // namespace palette
