// A file that drops a result nobody may drop: a warning, which the build must take as an error.
#include "platform/system/AtomicFile.h"

namespace fixture {

void ReplaceQuietly(const QString& source, const QString& target) {
    platform::ReplaceFile(source, target);
}

} // namespace fixture
