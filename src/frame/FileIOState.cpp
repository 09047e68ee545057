/*
 * Hands out one FileIOState, built on the first call and shared.
 */
#include "frame/FileIOState.h"

namespace frame {

FileIOState& FileIO() {
    static FileIOState state;
    return state;
}

} // namespace frame
