#pragma once

#include "platform/picture/ImagingError.h"
#include "platform/picture/Picture.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>

namespace imaging {

// An operation of the imaging layer on a picture, returning 0 or an imaging error code.
using PictureOp = std::function<platform::ImagingError(platform::Picture&)>;

// The document of one image window: the picture it shows, read from one file, the one-level
// undo copy that its commands take, and whether the picture differs from what its file holds.
// Each picture the document has held carries a revision; the picture is modified while its
// revision is not the one last read from or written to the file, so an undo brings back the
// modified state of the picture it restores, and a save makes the undo copy differ.
class ImageDocument : public QObject {
    Q_OBJECT

public:
    explicit ImageDocument(QObject* parent = nullptr);

    // Reads the first page of the file at its own depth; on failure nothing changes. The
    // document then holds that picture as its file's, without an undo copy. Leftovers of killed
    // saves in the file's folder are removed first (RemoveLeftoverTemporaries).
    [[nodiscard]] platform::ImagingError Load(const QString& file);

    const platform::Picture& Picture() const { return picture_; }
    const QString& FileName() const { return fileName_; }
    bool IsModified() const { return revision_ != savedRevision_; }
    bool HasUndoCopy() const { return !undo_.IsNull(); }
    const platform::Picture& UndoCopy() const { return undo_; }

    // The undo copy a changing command takes before anything else, even when its dialog is then
    // cancelled: the picture as it is now replaces the copy held.
    void TakeUndoCopy();
    // Runs an operation on the picture, which then differs from the file (a failing operation
    // may have changed it as well).
    platform::ImagingError Apply(const PictureOp& op);
    // Puts the undo copy back, with whether it differed from the file; false, and nothing
    // changes, while there is no copy.
    bool Undo();
    // This program has written `written` whole to `file` (any window's save, Save As, export or
    // format conversion). When that is the document's own file, also through a symbolic link,
    // the file now holds `written`: the picture no longer differs from it when it is that very
    // picture, and differs from it otherwise, so that closing asks rather than lose it.
    void FileWritten(const QString& file, const platform::Picture& written);

signals:
    // The document holds another picture (loaded, changed by a command, or put back by undo).
    void changed();
    // Whether the picture differs from what its file holds has changed.
    void modifiedChanged(bool modified);

private:
    // Gives the picture, and the file, the revisions of a step; announces what that changes.
    void Revise(uint64_t revision, uint64_t savedRevision);

    platform::Picture picture_;
    platform::Picture undo_;
    QString fileName_;
    uint64_t revision_ = 0;      // of the picture
    uint64_t undoRevision_ = 0;  // of the undo copy
    uint64_t savedRevision_ = 0; // of the picture the file holds
    uint64_t lastRevision_ = 0;  // the last revision given
};

} // namespace imaging
