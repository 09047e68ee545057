/*
 * Runs a write after refreshing a connection that cannot write, and turns a DataError into its
 * message; other exceptions pass through.
 */
#include "partsmgr/PartsDatabaseWrite.h"

#include "platform/data/DataControl.h"
#include "platform/data/DataError.h"

namespace partsmgr {

QString WritePartsDatabase(platform::DataControl& database, const std::function<void()>& write) {
    try {
        if (!database.CanWrite()) {
            database.Refresh();
        }
        write();
    } catch (const platform::DataError& error) {
        return error.message();
    }
    return {};
}

} // namespace partsmgr
