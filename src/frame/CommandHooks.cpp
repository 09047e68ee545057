/*
 * Holds one shared set of command hooks, created on first use.
 */
#include "frame/CommandHooks.h"

namespace frame {

CommandHooks& Commands() {
    static CommandHooks hooks;
    return hooks;
}

} // namespace frame
