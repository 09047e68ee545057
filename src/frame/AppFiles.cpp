#include "frame/AppFiles.h"

#include <QDir>
#include <QFileInfo>

namespace frame {

QString AppFile(const QString& appPath, const QString& name) {
    const QDir folder(appPath);
    if (!QFileInfo::exists(folder.filePath(name))) {
        // Name filters without QDir::CaseSensitive match in any letter case; the name holds
        // no wildcard characters, so it matches only itself.
        const QStringList found = folder.entryList({name}, QDir::Files, QDir::Name);
        if (!found.isEmpty()) {
            return folder.filePath(found.first());
        }
    }
    return folder.filePath(name);
}

} // namespace frame
