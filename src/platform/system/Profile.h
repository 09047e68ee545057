#pragma once

#include "platform/system/FileResult.h"

#include <QString>
#include <utility>
#include <vector>

namespace platform {

// Settings files in the INI form, read and written with the semantics of the system
// profile functions the settings code was designed around: Shift-JIS, CR LF, section and
// key names compared without regard to letter case, values cut to the caller's buffer.

// A settings file read once, for several values: one pass over the file's first mebibyte (cut
// after its last whole line), each line counted with its first 4 KiB only, so a file of any
// size costs no more than that. What lies beyond is no setting. A missing, unreadable or
// non-regular file reads as empty.
class ProfileFile {
public:
    explicit ProfileFile(const QString& path);

    // As ProfileReadString and ProfileReadKeyNames below.
    QString ReadString(const QString& section, const QString& key, const QString& fallback,
                       int bufferSize = 255) const;
    QString ReadKeyNames(const QString& section, const QString& fallback, int bufferSize = 255) const;

private:
    struct Entry {
        QString name;
        QString value;
    };
    const std::vector<Entry>* Entries(const QString& section) const;

    std::vector<std::pair<QString, std::vector<Entry>>> sections_; // in file order
};

// One value; `fallback` when the file, the section or the key is missing. At most
// bufferSize - 1 characters come back, cut at the first NUL.
QString ProfileReadString(const QString& path, const QString& section, const QString& key,
                          const QString& fallback, int bufferSize = 255);

// The key names of a section in file order, each followed by a NUL, the list ended by one
// more NUL; `fallback` when the file or the section is missing or the section has no keys.
// A list longer than the buffer is cut and ends in two NULs within bufferSize characters.
QString ProfileReadKeyNames(const QString& path, const QString& section, const QString& fallback,
                            int bufferSize = 255);

// One value of a settings file to write.
struct ProfileValue {
    QString section;
    QString key;
    QString value;
};

// Writes the values in one replacement of the file, so that it holds all of them or, when the
// write fails, its old content. Each replaces an existing key's value in place, or is appended
// at the end of its section, or with its section at the end of the file; in a file larger than
// the part that is read, a missing section goes to the start, so that it is read back, and what
// lies beyond that part is carried along unchanged.
// A file that exists but cannot be read is not replaced.
FileResult ProfileWriteStrings(const QString& path, const std::vector<ProfileValue>& values);

} // namespace platform
