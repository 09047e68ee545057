/*
 * Gives callers access by reference to one shared hooks object.
 */
#include "frame/CompositionHooks.h"

namespace frame {

CompositionHooks& Composition() {
    static CompositionHooks hooks;
    return hooks;
}

} // namespace frame
