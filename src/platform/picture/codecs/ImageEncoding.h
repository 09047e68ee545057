#pragma once

#include "platform/picture/Picture.h"

#include <QIODevice>

namespace platform {

// A stamp (small preview) that a JFIF file carries.
struct StampRequest {
    int width = 0;
    int height = 0;
    int bits = 24;
};

// True for the formats we write: Windows and OS/2 bitmaps, JFIF, TIFF (plain or JPEG),
// metafiles, and the formats Qt writes (PNG among them).
bool CanWriteFormat(int format);

// The depth the format has that comes nearest to `bits`: `bits` itself, else the next above,
// else its deepest. -1 for a format we do not write.
int NearestWrittenDepth(int format, int bits);

// The depth a picture is written at: `requested`, or with 0 the picture's own depth when the
// format has it (else the nearest the format has). -1 when the format has no such depth.
int SaveDepth(int format, int requested, const Picture& picture);

// Where a TIFF page goes: into a new file, after the last page of the TIFF that `file` holds,
// or in place of one of its pages.
struct TiffPlacement {
    enum Kind { NewFile, Append, Replace } kind = NewFile;
    int page = 0; // for Replace, 1 the first
};

// Writes the picture in the format into `file` as it is encoded. Other than a new file (TIFF
// formats only), `file` holds an existing TIFF that gets the page. Returns kImagingOk or the
// imaging error.
ImagingError EncodeImage(const Picture& picture, int format, int bits, int qualityFactor,
                         const StampRequest* stamp, TiffPlacement placement, QIODevice& file);

} // namespace platform
