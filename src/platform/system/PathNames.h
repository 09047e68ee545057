#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {

// Whether a path, in the bytes the system gives, can be named as text: its bytes are UTF-8, so
// that the name the programs show, keep and pass back to the system leads to the same file. A
// path that cannot be named is refused where it is given; the text made of it would name
// another file, or none.
bool CanBeNamed(const QByteArray& path);
// The same for a path as text, as a file dialog gives it: Qt shows bytes that are not UTF-8 as
// replacement characters (U+FFFD), and text holding them names the file it was made of only
// where that very text is an existing file or folder, or names a new file whose own name holds
// none in a folder that exists.
bool CanBeNamed(const QString& path);

// Why a path that cannot be named is refused, as the user is told.
QString CannotBeNamedReason();

// The folder of the running program's executable, and the folder the program was started in,
// in the system's bytes.
QByteArray ProgramFolder();
QByteArray CurrentFolder();

// Where `folder` (the program's `what`, e.g. "ﾌﾟﾛｸﾞﾗﾑのﾌｫﾙﾀﾞ") cannot be named, says on standard
// error that `program` cannot start and why, and gives the exit code 1; nothing otherwise. Called
// before anything is opened or written.
std::optional<int> RefuseFolderThatCannotBeNamed(const QString& program, const QString& what,
                                                 const QByteArray& folder);

} // namespace platform
