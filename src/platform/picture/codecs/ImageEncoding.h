#pragma once

#include "platform/picture/Picture.h"

#include <QByteArray>

namespace platform {

// A stamp (small preview) that a JFIF file carries.
struct StampRequest {
    int width = 0;
    int height = 0;
    int bits = 24;
};

// True for the formats we write: Windows and OS/2 bitmaps, JFIF, TIFF (plain or JPEG) and
// metafiles.
bool CanWriteFormat(int format);

// The depth a picture is written at: `requested`, or with 0 the picture's own depth when the
// format has it (else the nearest the format has). -1 when the format has no such depth.
int SaveDepth(int format, int requested, const Picture& picture);

// The file bytes of the picture in the format. With `append` (TIFF formats only) `file` holds an
// existing TIFF and gets one more page. Returns 0 or an imaging error code.
int EncodeImage(const Picture& picture, int format, int bits, int qualityFactor, const StampRequest* stamp,
                bool append, QByteArray& file);

} // namespace platform
