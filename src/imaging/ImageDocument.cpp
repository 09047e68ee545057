#include "imaging/ImageDocument.h"

#include "platform/picture/ImageFile.h"
#include "platform/system/AtomicFile.h"

#include <QFileInfo>

namespace imaging {

ImageDocument::ImageDocument(QObject* parent) : QObject(parent) {}

platform::ImagingError ImageDocument::Load(const QString& file) {
    // A save of a picture that was killed there on an earlier run left its temporary file behind.
    platform::RemoveLeftoverTemporaries(QFileInfo(file).absolutePath());
    platform::Picture loaded;
    const platform::ImagingError error = platform::Load(file, 0, 0, -1, loaded);
    if (error) {
        return error;
    }
    picture_ = std::move(loaded);
    undo_.Clear();
    fileName_ = file;
    const uint64_t revision = ++lastRevision_;
    Revise(revision, revision);
    emit changed();
    return platform::kImagingOk;
}

void ImageDocument::TakeUndoCopy() {
    undo_ = picture_;
    undoRevision_ = revision_;
}

platform::ImagingError ImageDocument::Apply(const PictureOp& op) {
    const platform::ImagingError error = op(picture_);
    Revise(++lastRevision_, savedRevision_);
    emit changed();
    return error;
}

bool ImageDocument::Undo() {
    if (undo_.IsNull()) {
        return false;
    }
    picture_ = undo_;
    Revise(undoRevision_, savedRevision_);
    emit changed();
    return true;
}

void ImageDocument::FileWritten(const QString& file, const platform::Picture& written) {
    // Compared by canonical path: a write through a symbolic link replaces the file it leads
    // to, while a second hard link still names the old file, which keeps its picture.
    if (fileName_.isEmpty() || QFileInfo(file) != QFileInfo(fileName_)) {
        return;
    }
    // Other content gets a revision of its own, which neither the picture nor its undo copy has.
    Revise(revision_, picture_ == written ? revision_ : ++lastRevision_);
}

void ImageDocument::Revise(uint64_t revision, uint64_t savedRevision) {
    const bool wasModified = IsModified();
    revision_ = revision;
    savedRevision_ = savedRevision;
    if (IsModified() != wasModified) {
        emit modifiedChanged(IsModified());
    }
}

} // namespace imaging
