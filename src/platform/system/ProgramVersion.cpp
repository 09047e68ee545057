/*
 * Returns the PELMORA_VERSION macro, which must expand to a string literal.
 */
#include "platform/system/ProgramVersion.h"

namespace platform {

QString ProgramVersion() {
    return QStringLiteral(PELMORA_VERSION);
}

} // namespace platform
