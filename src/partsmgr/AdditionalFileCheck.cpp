#include "partsmgr/AdditionalFileCheck.h"

#include <QFileInfo>

namespace partsmgr {

QString AdditionalFilePath(const QString& folder, const QString& name) {
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

bool IsAcceptableAdditionalFile(const QString& folder, const QString& name) {
    static const QStringList refused{QStringLiteral("Zuruda.mdb"), QStringLiteral("zuruda.mdb"),
                                     QStringLiteral("Photo.mdb"), QStringLiteral("photo.mdb")};
    if (name.isEmpty() || !name.endsWith(QStringLiteral(".mdb"), Qt::CaseSensitive) ||
        refused.contains(name)) {
        return false;
    }
    if (name.contains(QLatin1Char('/')) || name == QStringLiteral("..")) {
        return false;
    }
    const QFileInfo file(AdditionalFilePath(folder, name));
    return file.exists() && file.isFile();
}

} // namespace partsmgr
