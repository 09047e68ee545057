#pragma once

#include "printing/PrintLayout.h"
#include "printing/PrintValues.h"
#include "printing/ui/PrintTarget.h"

class QWidget;

namespace frame {
class PelmoraSession;
}

namespace printing {

// What the printing windows share for the program's run: the layout table, the values of the
// last successful check and where the prints go. (Which picture to print is the frame's
// PrintSource.)
struct PrinterModuleState {
    PrintLayoutTable Layouts;
    PrintValues Values;
    PrintTarget Target;
};

// The session's instance, empty when first asked for.
PrinterModuleState& Printermodule(frame::PelmoraSession& session);

// The layouts file of the program folder.
QString PrintLayoutsPath(const QString& appPath);

// Reads the layouts file into the module's table; what could not be read is reported in one
// message box and the rest is used.
void LoadPrintLayouts(QWidget* parent, frame::PelmoraSession& session);
// Rewrites the layouts file from the module's table; a failed or refused write is reported
// and gives false.
bool SavePrintLayouts(QWidget* parent, frame::PelmoraSession& session);

} // namespace printing
