/*
 * Judges by name first and by a look at the disk last whether a file may be opened as additional
 * parts, with one joining rule for folder and name.
 */
#include "partsmgr/AdditionalFileCheck.h"

#include "common/DataFiles.h"

#include <QFileInfo>

namespace partsmgr {

QString AdditionalFilePath(const QString& folder, const QString& name) {
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

bool IsAcceptableAdditionalFile(const QString& folder, const QString& name) {
    // The program's own databases, as shipped and in small letters.
    static const QStringList refused = [] {
        QStringList names;
        // Two spellings of each name are listed because the comparison below is exact.
        for (const char* own : {common::kPartsDatabaseFile, common::kUserImagesDatabaseFile}) {
            names << QString::fromLatin1(own) << QString::fromLatin1(own).toLower();
        }
        return names;
    }();
    if (name.isEmpty() || !name.endsWith(QStringLiteral(".mdb"), Qt::CaseSensitive) ||
        refused.contains(name)) {
        return false;
    }
    if (name.contains(QLatin1Char('/')) || name == QStringLiteral("..")) {
        return false;
    }
    const QFileInfo file(AdditionalFilePath(folder, name));
    // isFile turns away a folder that happens to be named like a database.
    return file.exists() && file.isFile();
}

} // namespace partsmgr
