#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <dirent.h>

namespace testing_support {

// The names in a folder as the system's bytes, sorted: two files whose names Qt shows alike
// (bytes that are not UTF-8 and the replacement character) are told apart.
inline QList<QByteArray> RawFolderNames(const QByteArray& folder) {
    QList<QByteArray> names;
    if (DIR* dir = ::opendir(folder.constData())) {
        while (const dirent* entry = ::readdir(dir)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..") {
                names << name;
            }
        }
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Makes a file or folder of a raw name (bytes that need not be UTF-8) by renaming `from`.
inline bool RenameToRawName(const QString& from, const QByteArray& to) {
    return ::rename(QFile::encodeName(from).constData(), to.constData()) == 0;
}

} // namespace testing_support
