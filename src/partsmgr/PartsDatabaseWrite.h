#pragma once

#include <QString>
#include <functional>

namespace platform {
class DataControl;
}

namespace partsmgr {

// Runs `write`, a change of the parts database through `database`, and returns why the database
// refused it (empty when it did not). Every command that writes the parts database goes through
// here, so that each try meets the file as it is now: the database is opened afresh first when it
// is not open (it could not be opened before: held by another program) or its connection may not
// write (the file was read-only when it was opened, and the connection stays so after the file
// may be written). A refused write leaves the connection open for reading.
QString WritePartsDatabase(platform::DataControl& database, const std::function<void()>& write);

} // namespace partsmgr
