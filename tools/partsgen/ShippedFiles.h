#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace partsgen {

// The sheet of paper of the print preview, also the empty picture of the user-image previews.
QImage PaperSheet();
// The sample picture of the text-stamp font dialog.
QImage FontSample();
// The start-up picture: the program name beside a montage face.
QImage SplashPicture(const QImage& face);
// The shipped print layouts, one file line each.
QStringList PrintLayoutLines();

// Writes `image` in `format` ("BMP", "PNG") through a temporary file; "" or the error.
QString WriteImage(const QString& path, const QImage& image, const char* format);

// Writes every shipped file into `folder`; "" or the first error.
QString WriteShippedFiles(const QString& folder);

} // namespace partsgen
