#include "common/DataFiles.h"

#include <QDir>
#include <QFileInfo>

namespace common {

QString AppFile(const QString& folder, const QString& name) {
    const QDir dir(folder);
    if (!QFileInfo::exists(dir.filePath(name))) {
        // Name filters without QDir::CaseSensitive match in any letter case; the name holds
        // no wildcard characters, so it matches only itself.
        const QStringList found = dir.entryList({name}, QDir::Files, QDir::Name);
        if (!found.isEmpty()) {
            return dir.filePath(found.first());
        }
    }
    return dir.filePath(name);
}

QString PartsDatabasePath(const QString& folder) {
    return AppFile(folder, QString::fromLatin1(kPartsDatabaseFile));
}

} // namespace common
