#pragma once

#include <QFileDevice>
#include <QString>

namespace platform {

// Why a file could not be read or written, in the words the programs show the user (the
// system's and the libraries' own texts are English). One table of texts serves Qt's file
// errors, the system's errno and every layer that maps its own failures onto it.
enum class FileProblem {
    NotFound,
    FolderNotFound,
    IsFolder,
    AccessDenied,
    ReadOnly,
    FolderReadOnly, // the file could be written, but not the files beside it
    DiskFull,
    InUse,
    Damaged,
    ReadError,
    WriteError,
    DeviceError,
    CannotReplace,
    OutOfMemory,
    NameTooLong,
    TooManyLinks,
    OtherDisk,
    Other,
};
QString FileProblemText(FileProblem problem);

// The words for a QFile's (or QSaveFile's) last error. A failed open is told by its real cause
// (missing, a folder, no permission), found from the file system, since Qt says only "open".
QString FileErrorText(const QFileDevice& file);

// The words for a failed system call's errno.
QString SystemErrorText(int errorNumber);

// The words for the errno of a failed creation of a file: "not found" then means its folder.
QString CreateErrorText(int errorNumber);

// Why a file cannot be written at `path` (made anew or rewritten), found from the file system,
// for a writer that says only that it failed; empty when nothing is seen in the way.
QString FileWriteProblem(const QString& path);

} // namespace platform
