#pragma once

#include <QString>

namespace frame {

// A data file of the program folder: an existing file whose name matches without regard
// to letter case (the exact spelling first), else the name as given.
QString AppFile(const QString& appPath, const QString& name);

} // namespace frame
