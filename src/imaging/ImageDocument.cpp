#include "imaging/ImageDocument.h"

#include "platform/picture/ImageFile.h"

#include <QFileInfo>

namespace imaging {

ImageDocument::ImageDocument(QObject* parent) : QObject(parent) {}

platform::ImagingError ImageDocument::Load(const QString& file) {
    platform::Picture loaded;
    const platform::ImagingError error = platform::Load(file, 0, 0, -1, loaded);
    if (error) {
        return error;
    }
    picture_ = std::move(loaded);
    undo_.Clear();
    fileName_ = file;
    revision_ = savedRevision_ = ++lastRevision_;
    emit changed();
    return platform::kImagingOk;
}

void ImageDocument::TakeUndoCopy() {
    undo_ = picture_;
    undoRevision_ = revision_;
}

platform::ImagingError ImageDocument::Apply(const PictureOp& op) {
    const platform::ImagingError error = op(picture_);
    revision_ = ++lastRevision_;
    emit changed();
    return error;
}

bool ImageDocument::Undo() {
    if (undo_.IsNull()) {
        return false;
    }
    picture_ = undo_;
    revision_ = undoRevision_;
    emit changed();
    return true;
}

void ImageDocument::Saved(const QString& file) {
    if (!fileName_.isEmpty() && QFileInfo(file) == QFileInfo(fileName_)) {
        savedRevision_ = revision_;
    }
}

} // namespace imaging
