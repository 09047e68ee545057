/*
 * Keeps one QPrinter, built on the first call, for all callers.
 */
#include "frame/ProgramPrinter.h"

#include <QPrinter>

namespace frame {

QPrinter& ProgramPrinter() {
    static QPrinter printer;
    return printer;
}

} // namespace frame
