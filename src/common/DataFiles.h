#pragma once

#include <QString>

namespace common {

// The parts database that both programs share, and the user-image database, both in the
// program's data folder.
inline constexpr char kPartsDatabaseFile[] = "Zuruda.mdb";
inline constexpr char kUserImagesDatabaseFile[] = "Photo.mdb";

// A data file of the data folder: an existing file whose name matches without regard to
// letter case (the exact spelling first), else the name as given.
QString AppFile(const QString& folder, const QString& name);

// The parts database of the data folder, found as AppFile finds it.
QString PartsDatabasePath(const QString& folder);

} // namespace common
