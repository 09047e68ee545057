#pragma once

#include "platform/picture/ImagingError.h"
#include "platform/picture/Picture.h"
#include "platform/picture/codecs/ImageFileFormat.h"

#include <QString>

namespace platform {

// What `GetFileInfo` learns from a file's header.
struct ImageFileInfo {
    int InfoFormat = 0; // ImageFileFormat
    int InfoWidth = 0;
    int InfoHeight = 0;
    int InfoBits = 0; // bits a pixel has in the file; the picture read from it may hold fewer
    int InfoPage = 0; // the page described, 1 for the first
    int InfoTotalPages = 0;
};

// Every call returns kImagingOk or the imaging error (ImagingError.h), a write together with the
// file system's reason when it refused the write (SaveOutcome). The format of a file is judged
// from its content, never from its name. Page 0 and page 1 both mean the first page.

ImagingError GetFileInfo(const QString& file, int page, ImageFileInfo& info);

// Reads one page into `picture` (unchanged on failure). `bits` 0 keeps the file's own depth;
// 1, 4, 8, 16, 24 or 32 converts to it. A picture holds one page, so `pages` (how many pages the
// caller asks for, -1 all) does not change what is read.
ImagingError Load(const QString& file, int bits, int page, int pages, Picture& picture);

// Writes the picture in `format` at `bits` (0: the picture's own depth, or the nearest the format
// has). `quality` is the JPEG quality factor, 2 (best) to 255; other formats ignore it. With
// `multipage` non-zero a TIFF format adds the picture as a new page to an existing TIFF file.
// The file is replaced only once the new one is complete.
SaveOutcome Save(const Picture& picture, const QString& file, int format, int bits, int quality,
                 int multipage);

// True when pictures can be written in `format`.
bool CanSaveFormat(int format);

// Writes the picture back into the file it was read from, as page `page` (1 the first), in
// `format` at `bits` or, when the format has no such depth, at the nearest it has. A TIFF of
// several pages gets that page replaced and keeps every other page as it was; any other file
// is replaced whole.
SaveOutcome SaveBack(const Picture& picture, const QString& file, int format, int bits, int quality,
                     int page);

// As `Save` for a JFIF format, with a stamp of stampWidth x stampHeight pixels at stampBits
// (8 or 24) in the file.
SaveOutcome SaveWithStamp(const Picture& picture, const QString& file, int format, int bits, int quality,
                          int stampWidth, int stampHeight, int stampBits);

} // namespace platform
