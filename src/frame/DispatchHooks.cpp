/*
 * Holds one shared set of dispatch hooks, created on first use.
 */
#include "frame/DispatchHooks.h"

namespace frame {

DispatchHooks& Dispatch() {
    static DispatchHooks hooks;
    return hooks;
}

} // namespace frame
