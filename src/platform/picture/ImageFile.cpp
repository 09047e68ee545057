#include "platform/picture/ImageFile.h"

#include "platform/picture/ImagingError.h"
#include "platform/picture/codecs/DepthReduction.h"
#include "platform/picture/codecs/FormatDetection.h"
#include "platform/picture/codecs/ImageDecoding.h"
#include "platform/picture/codecs/ImageEncoding.h"
#include "platform/picture/codecs/MappedFile.h"
#include "platform/system/AtomicFileDevice.h"
#include "platform/system/FileResult.h"

#include <QFileInfo>

#include <algorithm>

namespace platform {

namespace {

bool IsPictureDepth(int bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// Copies the bytes of a mapped file into `out` a few MiB at a time, each piece leaving memory once
// written, so that a large file is not held whole beside the picture. False when a write failed.
bool CopyMapped(const QByteArray& bytes, QIODevice& out) {
    constexpr qsizetype kPiece = qsizetype{4} << 20;
    for (qsizetype at = 0; at < bytes.size(); at += kPiece) {
        const qsizetype size = std::min(kPiece, bytes.size() - at);
        if (out.write(bytes.constData() + at, size) != size) {
            return false;
        }
        ReleaseReadBytes(bytes.constData() + at, static_cast<std::size_t>(size));
    }
    return true;
}

// How a save into `out` ends: a write that the file system refused is a write error with its
// reason, whatever the encoder made of it; otherwise the encoder's error, or else the commit's.
SaveOutcome Finish(AtomicFileDevice& out, ImagingError encoded) {
    if (!out.failure().isEmpty()) {
        return {kImagingWriteError, out.failure()};
    }
    if (encoded) {
        return encoded;
    }
    if (const FileResult committed = out.Commit(); !committed.ok()) {
        return {kImagingWriteError, committed.error};
    }
    return kImagingOk;
}

SaveOutcome SaveAny(const Picture& picture, const QString& file, int format, int bits, int quality,
                    TiffPlacement placement, const StampRequest* stamp) {
    if (picture.IsNull()) {
        return kImagingNoBitmap;
    }
    if (file.isEmpty()) {
        return kImagingBadFileName;
    }
    if (!CanWriteFormat(format)) {
        return kImagingBadFormat;
    }
    const int depth = SaveDepth(format, bits, picture);
    if (depth < 0) {
        return kImagingBadBits;
    }
    if (!IsTiffFormat(format) || (placement.kind == TiffPlacement::Append && !QFileInfo::exists(file))) {
        placement = {};
    }
    // The file is written as it is encoded, into the temporary file that replaces it once whole.
    AtomicFileDevice out(file);
    if (placement.kind != TiffPlacement::NewFile) {
        MappedFile old;
        if (const ImagingError error = old.Open(file)) {
            return error;
        }
        if (DetectImageCodec(old.Bytes()) != ImageCodec::Tiff) {
            return kImagingBadFormat; // a page goes only into a TIFF; the file is left as it is
        }
        if (!CopyMapped(old.Bytes(), out)) { // the old pages first; the new one is added to the copy
            return Finish(out, kImagingWriteError);
        }
        if (!old.Intact()) {
            return kImagingReadError;
        }
    }
    return Finish(out, EncodeImage(picture, format, depth, quality, stamp, placement, out));
}

} // namespace

ImagingError GetFileInfo(const QString& file, int page, ImageFileInfo& info) {
    MappedFile mapped;
    if (const ImagingError error = mapped.Open(file)) {
        return error;
    }
    ImageHeader header;
    if (const ImagingError error = ReadImageHeader(mapped.Bytes(), page, header)) {
        return error;
    }
    if (!mapped.Intact()) {
        return kImagingReadError;
    }
    info.InfoFormat = header.format;
    info.InfoWidth = header.width;
    info.InfoHeight = header.height;
    info.InfoBits = header.bits;
    info.InfoPage = std::max(page, 1);
    info.InfoTotalPages = header.pages;
    return kImagingOk;
}

ImagingError Load(const QString& file, int bits, int page, int /*pages*/, Picture& picture) {
    if (bits != 0 && !IsPictureDepth(bits)) {
        return kImagingBadBits;
    }
    MappedFile mapped;
    if (const ImagingError error = mapped.Open(file)) {
        return error;
    }
    Picture loaded;
    const ImagingError error = DecodeImage(mapped.Bytes(), page, loaded);
    if (!mapped.Intact()) {
        return kImagingReadError; // cut short while it was read: what was made of it is not the file
    }
    if (error) {
        return error;
    }
    picture = bits == 0 || bits == loaded.Bits() ? std::move(loaded) : PictureAtDepth(loaded, bits);
    return kImagingOk;
}

SaveOutcome Save(const Picture& picture, const QString& file, int format, int bits, int quality,
                 int multipage) {
    const TiffPlacement placement{multipage != 0 ? TiffPlacement::Append : TiffPlacement::NewFile};
    return SaveAny(picture, file, format, bits, quality, placement, nullptr);
}

bool CanSaveFormat(int format) {
    return CanWriteFormat(format);
}

SaveOutcome SaveBack(const Picture& picture, const QString& file, int format, int bits, int quality,
                     int page) {
    if (!CanWriteFormat(format)) {
        return kImagingBadFormat;
    }
    ImageFileInfo info;
    const bool severalPages = IsTiffFormat(format) && !GetFileInfo(file, 1, info) && info.InfoTotalPages > 1;
    const TiffPlacement placement =
        severalPages ? TiffPlacement{TiffPlacement::Replace, std::max(page, 1)} : TiffPlacement{};
    const int depth = bits == 0 ? 0 : NearestWrittenDepth(format, bits);
    return SaveAny(picture, file, format, depth, quality, placement, nullptr);
}

SaveOutcome SaveWithStamp(const Picture& picture, const QString& file, int format, int bits, int quality,
                          int stampWidth, int stampHeight, int stampBits) {
    const StampRequest stamp{stampWidth, stampHeight, stampBits};
    return SaveAny(picture, file, format, bits, quality, TiffPlacement{}, &stamp);
}

} // namespace platform
