/*
 * Stores and removes user images as database rows and keeps the image total on the first row in
 * step. Adding loads both files before the database is touched, then writes the row and the total
 * in one transaction; deleting follows the same pattern for the current row. The numbering relies
 * on the rows being ordered by image number.
 */
#include "palette/UserImageRecords.h"

#include "common/PartsTable.h"
#include "platform/data/DataControl.h"
#include "platform/data/PictureCodec.h"
#include "platform/picture/ImageFile.h"

namespace palette {

namespace {

using platform::FieldValue;

// Every file is read whole at its own depth.
platform::ImagingError LoadPicture(const QString& path, platform::Picture& picture) {
    const auto error = platform::Load(path, 0, 0, 1, picture);
    if (!error) {
        SetSaveFactar(picture);
    }
    return error;
}

// The image count lives on the first row, the one with the lowest number.
void WriteImageCount(platform::Recordset& images) {
    // The rows are read anew first, so that the count and the first row reflect the addition or
    // deletion just made.
    images.Requery();
    if (images.RecordCount() == 0) {
        return;
    }
    images.MoveFirst();
    images.Edit();
    images.SetField(u"FileCnt", FieldValue::Int(images.RecordCount()));
    images.Update();
}

} // namespace

bool FitsLargestCanvas(const platform::Picture& picture) {
    return picture.Width() <= kUserImageMaxWidth && picture.Height() <= kUserImageMaxHeight;
}

void SetSaveFactar(platform::Picture& picture) {
    // These depths are kept, palette included; an 8-bit colour picture, for example, goes on to
    // become 24-bit.
    if (picture.Bits() == 1 || picture.Bits() == 4 || picture.IsGray()) {
        return;
    }
    picture.SetBits(24);
    picture.SetPalette({});
}

int NextImageNumber(platform::Recordset& images) {
    if (images.RecordCount() == 0) {
        return 1;
    }
    // Rows numbered 1, 2 and 5 give 6, because only the last row is looked at.
    images.MoveLast();
    return images.Field(u"FileNo").ToInt16() + 1;
}

platform::ImagingError RegisterUserImage(platform::DataControl& images, int number, const QString& mainPath,
                                         const QString& maskPath) {
    // Both pictures are loaded before the transaction starts, so a bad mask file cannot leave a
    // row with only a main picture.
    platform::Picture main;
    platform::Picture mask;
    if (const auto error = LoadPicture(mainPath, main)) {
        return error;
    }
    if (const auto error = LoadPicture(maskPath, mask)) {
        return error;
    }
    platform::Recordset& rows = images.Recordset();
    platform::Transaction transaction(images);
    rows.AddNew();
    rows.SetField(u"PictureID", FieldValue::Int(common::kUserImageCategory));
    rows.SetField(u"FileNo", FieldValue::Int(number));
    rows.SetField(u"X", FieldValue::Int(0));
    rows.SetField(u"Y", FieldValue::Int(0));
    // The row's size is that of the main picture; the mask's size is not compared with it.
    rows.SetField(u"Width", FieldValue::Int(main.Width()));
    rows.SetField(u"Height", FieldValue::Int(main.Height()));
    rows.SetField(u"who_main", FieldValue::Text(mainPath));
    rows.SetField(u"who_mask", FieldValue::Text(maskPath));
    rows.SetField(u"photo_main", FieldValue::Bytes(platform::EncodePicture(main)));
    rows.SetField(u"photo_mask", FieldValue::Bytes(platform::EncodePicture(mask)));
    rows.Update();
    WriteImageCount(rows);
    transaction.Commit();
    return platform::kImagingOk;
}

void DeleteUserImage(platform::DataControl& images) {
    platform::Recordset& rows = images.Recordset();
    platform::Transaction transaction(images);
    // Deletes whichever row the cursor stands on, so the caller must have moved to the image
    // first.
    rows.Delete();
    WriteImageCount(rows);
    transaction.Commit();
}

} // namespace palette
