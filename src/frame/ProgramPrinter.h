#pragma once

class QPrinter;

namespace frame {

// The printer that printer set-up chooses and printing uses, one for the program's run.
QPrinter& ProgramPrinter();

} // namespace frame
